#pragma once

#include "core/controller.h"

namespace kelvoran {

class Anime : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
