#pragma once

#include "core/controller.h"

namespace kelvoran {

class Parliament : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
