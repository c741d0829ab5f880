#pragma once

#include "core/controller.h"

namespace kelvoran {

class MaseStory : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
