#pragma once

#include "core/controller.h"

namespace kelvoran {

class Overlord : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
