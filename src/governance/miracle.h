#pragma once

#include "core/controller.h"

namespace kelvoran {

class Miracle : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
