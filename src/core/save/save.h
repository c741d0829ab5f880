#pragma once

#include "core/controller.h"

namespace kelvoran {

class Save : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
