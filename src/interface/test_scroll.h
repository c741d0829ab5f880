#pragma once

#include "core/controller.h"

namespace kelvoran {

class TestScroll : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
