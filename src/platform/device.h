#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

/// The small services of the system that the app runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual void copyToClipboard(std::string_view text) = 0;
  /// The MD5 digest as 32 lowercase hexadecimal digits.
  virtual std::string md5(std::string_view bytes) const = 0;
  /// Off leaves the screen to the system's own sleep setting.
  virtual void keepScreenAwake(bool awake) = 0;
  virtual void quit() = 0;
  /// One line for the developer, from any thread: the engine's log, which the player sees only where asked.
  virtual void log(std::string_view line) = 0;
  /// One line that the player must know or act on (a save that failed, a file kept aside), from any thread.
  virtual void warn(std::string_view line) = 0;
};

}  // namespace kelvoran
