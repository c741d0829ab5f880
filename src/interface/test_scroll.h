#pragma once

#include "core/controller.h"
#include "interface/tips.h"
#include "platform/control.h"

namespace kelvoran {

/// The ticker: one tip after another, drawn at random.
class TestScroll : public Controller {
 public:
  using Controller::Controller;

  void start() override;
  void update(float seconds) override;

  void GetScroll(int number);
  /// The player has tapped the running tip.
  void tapped();

  Marquee ScrollMSGTxt{"ScrollMSGTxt"};
  Button ScrollButton{"ScrollButton"};

 private:
  Tip::Prize prize_ = Tip::Prize::none;
};

}  // namespace kelvoran
