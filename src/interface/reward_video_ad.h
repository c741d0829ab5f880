#pragma once

#include "core/controller.h"

namespace kelvoran {

class RewardVideoAd : public Controller {
 public:
  using Controller::Controller;
};

}  // namespace kelvoran
