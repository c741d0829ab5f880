#pragma once

#include <cstddef>

#include "core/controller.h"
#include "core/interval.h"
#include "platform/control.h"

namespace kelvoran {

/// Now and then, while the creatures are out, somebody among them has something to say.
class SayAni : public Controller {
 public:
  using Controller::Controller;

  void update(float seconds) override;

  Text bubble{"T"};

 private:
  void SayAppear();

  Interval pause_{15};
  /// The place of the next bubble.
  std::size_t WayNo = 0;
};

}  // namespace kelvoran
