#pragma once

#include "core/controller.h"

namespace kelvoran {

class Situation : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
