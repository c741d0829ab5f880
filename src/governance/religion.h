#pragma once

#include "core/controller.h"

namespace kelvoran {

class Religion : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
