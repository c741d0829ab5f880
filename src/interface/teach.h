#pragma once

#include "core/controller.h"

namespace kelvoran {

class Teach : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
