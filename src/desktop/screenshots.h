#pragma once

#include <memory>
#include <string>

class QGuiApplication;

namespace kelvoran {

class Control;

/// Takes pictures of the real window without a display. Qt is started for the first of them.
class Screenshots {
 public:
  Screenshots();
  ~Screenshots();
  Screenshots(const Screenshots&) = delete;
  Screenshots& operator=(const Screenshots&) = delete;

  /// Writes a PNG of 720 × 1280, or of the size in KELVORAN_SHOT_SIZE ("1280x720"). Throws if it cannot.
  void take(Control& root, const std::string& file);

 private:
  int argumentCount_ = 0;
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace kelvoran
