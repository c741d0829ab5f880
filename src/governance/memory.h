#pragma once

#include "core/controller.h"

namespace kelvoran {

class Memory : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
