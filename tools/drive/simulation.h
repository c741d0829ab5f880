#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "desktop/digest.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/web.h"

namespace kelvoran {

/// A clock that moves only when it is told to, from 2026-01-15 12:00:00.
class SimulatedClock final : public Clock {
 public:
  LocalTime now() const override { return now_; }
  void advance(double seconds) { now_.ticks += std::llround(seconds * LocalTime::ticksPerSecond); }

 private:
  LocalTime now_ = LocalTime::of(std::chrono::year{2026} / 1 / 15, std::chrono::hours{12});
};

/// Remembers what the game asks of the device.
struct SimulatedDevice final : Device {
  void copyToClipboard(std::string_view text) override { clipboard = text; }
  std::string md5(std::string_view bytes) const override { return md5Hex(bytes); }
  void keepScreenAwake(bool awake) override { screenAwake = awake; }
  void quit() override { hasQuit = true; }
  /// A save written in the background logs from its own thread. What the player is told is in the same list, in turn.
  void log(std::string_view line) override {
    const std::scoped_lock lock(logging_);
    logLines.emplace_back(line);
  }
  void warn(std::string_view line) override { log(line); }

  std::string clipboard;
  bool screenAwake = false;
  bool hasQuit = false;
  std::vector<std::string> logLines;

 private:
  std::mutex logging_;
};

/// Answers at once. It stands for a build without a server until it is given pages, and then fails for a page that it
/// has not been given.
struct SimulatedWeb final : Web {
  void get(std::string_view path, Receiver receiver) override {
    if (pages.empty()) return receiver(Answer::noServer("没有设置服务器\nNo server is set"));
    const auto page = pages.find(path);
    receiver(page == pages.end() ? Answer::failure("没有服务器回答") : Answer(page->second));
  }
  void cancelAll() override {}

  std::map<std::string, std::string, std::less<>> pages;
};

/// Remembers what the game would have it play.
struct SimulatedAudio final : Audio {
  void play(int /*tune*/, float seconds) override { tuneLengths.push_back(seconds); }
  void setVolume(float decibels) override { volume = decibels; }

  std::vector<float> tuneLengths;
  float volume = silence;
};

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace kelvoran
