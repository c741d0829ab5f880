#pragma once

#include "core/controller.h"

namespace kelvoran {

class BGM : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
