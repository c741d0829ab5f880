#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"

namespace kelvoran {

class SystemClock final : public Clock {
 public:
  LocalTime now() const override;
};

class DesktopDevice final : public Device {
 public:
  void copyToClipboard(std::string_view text) override;
  std::string md5(std::string_view bytes) const override;
  void keepScreenAwake(bool awake) override;
  void quit() override;
  void log(std::string_view line) override;
  void warn(std::string_view line) override;

 private:
  /// The screen saver's receipt, while it is being held off.
  std::optional<unsigned> inhibition_;
};

/// The user's own folder for this app's data.
Path usualDataFolder();
Path documentsFolder();

}  // namespace kelvoran
