#include "core/state/game_date.h"

namespace kelvoran {

GameDate::GameDate() {
  techs.fill(-1);
  for (const Tech tech : {Tech::食物采集, Tech::学习, Tech::采矿, Tech::神秘力量, Tech::魔王城夺还,
                          Tech::称霸附近的森林, Tech::占领矿山}) {
    reveal(tech);
  }
  spareNewScience2.fill(-1);
  Invasion.fill(-1);
  ArcanaLv.fill(-9);

  // Every block opens with two trainings, which are never locked.
  for (std::size_t i = 1; i < SitennouSkill.size(); ++i) {
    if ((i - 1) % kingSkillBlock >= 2) SitennouSkill.elements[i] = -1;
  }
}

bool GameDate::operator==(const GameDate&) const = default;

}  // namespace kelvoran
