#pragma once

#include "core/controller.h"

namespace kelvoran {

class SayAni : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
