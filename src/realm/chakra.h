#pragma once

#include "core/controller.h"

namespace kelvoran {

class Chakra : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
