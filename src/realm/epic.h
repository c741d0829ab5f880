#pragma once

#include "core/controller.h"

namespace kelvoran {

class Epic : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
