#pragma once

namespace kelvoran {

class Audio;
class Clock;
class Device;
class Files;
class Random;
class Web;

/// Everything that the game needs of the world outside. The services outlive the game.
struct Platform {
  Clock& clock;
  Files& files;
  Random& random;
  Device& device;
  Web& web;
  Audio& audio;
};

}  // namespace kelvoran
