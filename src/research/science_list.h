#pragma once

#include "core/controller.h"

namespace kelvoran {

class ScienceList : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
