#pragma once

#include <string_view>

#include "core/controller.h"
#include "core/interval.h"
#include "governance/statistics.h"
#include "platform/control.h"

namespace kelvoran {

/// The hall of memories (纪念堂): achievements, the endings reached, and the play clock.
class Memory : public Controller {
 public:
  explicit Memory(const Links& links);

  void begin() override { MemoryAppearCheck(); }
  void update(float seconds) override;

  /// Grants an achievement and announces it, unless it is already held.
  void award(Achievement achievement);
  /// Recounts the achievements, and redraws them and the gallery of endings.
  void MemoryAppearCheck();
  /// The hall has been opened. Some achievements are granted only now.
  void MemoryCheckIn();

  void ShowEnd(Ending ending);
  /// Opens the topic of a skill, or of the tier held where it has tiers.
  void explain(Skill skill);
  void 屠人宝刀() { award(Achievement::屠人宝刀点击就送); }

  Panel AchievementPanel{"AchievementPanel"};
  Text AchievementTxt{"AchievementTxt"};

  Panel MemoryMenu{"MemoryMenu"};
  Text AchievementNumTxt{"AchievementNumTxt"};
  EnumArray<Achievement, Button, 60> achievements;
  EnumArray<Ending, Button, 9, 1> buttonEnd;
  Statistics statistics;

 private:
  void GetAchievement(std::string_view txt);
  void awardIf(bool earned, Achievement achievement);
  /// The achievements that are looked for at all times.
  void MemoryCheck();

  Interval timecount{1};
  Interval oneSecond{0.5F};
};

}  // namespace kelvoran
