#pragma once

#include "core/controller.h"

namespace kelvoran {

class Net : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
