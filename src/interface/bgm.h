#pragma once

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// The background music: one tune after another, drawn at random.
class BGM : public Controller {
 public:
  explicit BGM(const Links& links);

  void start() override;
  void begin() override;
  void update(float seconds) override;

  /// The player has moved the slider.
  void SetVolume();

  /// In decibels.
  Slider Vol{"Vol"};

 private:
  void SetSaveVolume();
  void BGMPlay();
  bool audible() const;

  /// How long the tune has played, and how long it lasts.
  float TimeCheck = 0;
  float BGMLong = 0;
};

}  // namespace kelvoran
