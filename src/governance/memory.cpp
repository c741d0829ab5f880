#include "governance/memory.h"

#include "core/state/game_date.h"

namespace kelvoran {

Memory::Memory(const Links& links) : Controller(links) { AchievementPanel.hide(); }

void Memory::award(Achievement achievement) {
  if (gameDate.achieved(achievement)) return;
  gameDate.achieved(achievement) = true;
  GetAchievement(cat("获得成就 【", nameOf(achievement), "】"));
}

void Memory::GetAchievement(std::string_view txt) {
  AchievementTxt.setText(txt);
  AchievementPanel.hide().show();
}

}  // namespace kelvoran
