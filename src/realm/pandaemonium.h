#pragma once

#include "core/controller.h"

namespace kelvoran {

class Pandaemonium : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
