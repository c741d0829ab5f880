#pragma once

#include "core/controller.h"

namespace kelvoran {

class Restart : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
