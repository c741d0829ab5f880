#pragma once

#include "core/controller.h"

namespace kelvoran {

class Politics : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
