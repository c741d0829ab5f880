#pragma once

#include "core/controller.h"

namespace kelvoran {

class Electric : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
