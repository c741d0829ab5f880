#pragma once

#include "core/controller.h"

namespace kelvoran {

class Setup : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
