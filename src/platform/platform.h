#pragma once

namespace kelvoran {

class Clock;
class Device;
class Files;
class Random;

/// Everything that the game needs of the world outside. The services outlive the game.
struct Platform {
  Clock& clock;
  Files& files;
  Random& random;
  Device& device;
};

}  // namespace kelvoran
