#pragma once

#include "core/controller.h"

namespace kelvoran {

class Sitennou : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
