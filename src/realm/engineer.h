#pragma once

#include "core/controller.h"

namespace kelvoran {

class Engineer : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
