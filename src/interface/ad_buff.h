#pragma once

#include "core/controller.h"

namespace kelvoran {

class ADbuff : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
