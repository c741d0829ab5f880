#pragma once

#include "core/controller.h"

namespace kelvoran {

class LongPressEventTrigger : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
