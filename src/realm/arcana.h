#pragma once

#include "core/controller.h"

namespace kelvoran {

class Arcana : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
