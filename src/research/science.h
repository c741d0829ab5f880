#pragma once

#include "core/controller.h"

namespace kelvoran {

class Science : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
