#pragma once

#include <string_view>

#include "core/controller.h"
#include "core/state/prestige_items.h"
#include "platform/control.h"

namespace kelvoran {

/// The hall of memories (纪念堂): achievements, the endings reached, and the play clock.
class Memory : public Controller {
 public:
  explicit Memory(const Links& links);

  /// Grants an achievement and announces it, unless it is already held.
  void award(Achievement achievement);

  Panel AchievementPanel{"AchievementPanel"};
  Text AchievementTxt{"AchievementTxt"};

 private:
  void GetAchievement(std::string_view txt);
};

}  // namespace kelvoran
