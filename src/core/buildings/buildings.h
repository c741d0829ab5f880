#pragma once

#include "core/controller.h"

namespace kelvoran {

class Buildings : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
