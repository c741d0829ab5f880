#pragma once

#include "core/controller.h"

namespace kelvoran {

class End : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
