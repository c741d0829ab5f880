/*
 * Decides which endings the current state allows and records the one that is reached. The round's
 * own flag blocks a second ending, while the End array keeps what was reached for later rounds.
 * reach() tests nothing itself, so callers have to go through canChoose() beforehand.
 */
#include "realm/endings.h"

#include <algorithm>

#include "core/state/game_date.h"
#include "governance/slots.h"

namespace kelvoran {
namespace {

bool conditionsHold(const GameDate& g, Ending ending) {
  switch (ending) {
    case Ending::弘扬魔族文化:
      return g.PoliticsEX[PolicyExtra::大型展会].owned >= 2 && g.level(Artefact::小薄本) >= 10 &&
             g.level(Facility::互联网) >= 30 && g.DragonBallEnd;
    case Ending::给人类断网:
      // Needs 互联网 at zero or below, so this ending and 弘扬魔族文化, which needs level 30, can never be
      // open at the same time.
      return g.level(Facility::互联网) <= 0 && g.level(Building::巴别塔) >= 50 && g.level(Building::魔法都市) >= 50 &&
             g.DragonBallEnd;
    // Open once any other ending has been reached. It is left out of that count itself, so it
    // cannot keep itself open.
    case Ending::总之赶快结局: return earnedEndings(g) > 0;
    case Ending::用爆裂魔法解决: return g.PoliticsEX[PolicyExtra::钻研爆裂魔法].owned >= 3;
    case Ending::魔族的生活比较重要:
      return permitLimit(g) >= 10 && autoBuildLimit(g) >= 10 && g.perks[Perk::权力下放] >= 2;
    case Ending::强烈谴责人类:
      // Lost for as long as the technology 波粒二象性 is done, whatever the other values are.
      return g.PoliticsEX[PolicyExtra::圣母婊基金会].owned >= 3 && g.Calculate >= 500 && !g.done(Tech::波粒二象性);
    case Ending::养殖人类:
      return g.Politics[Policy::奴隶买卖].owned >= 25 && g.level(Building::魔映动画厂) >= 40 &&
             g.level(Facility::游戏主机) >= 40 && g.level(Facility::社交平台) >= 40 &&
             g.level(Facility::三百魔委员会) >= 10 && g.level(Artefact::快乐水) >= 15;
    case Ending::分一半世界给勇者:
      // The scarcest material decides: a single one at 999 keeps the ending closed.
      return std::ranges::min(g.MiracleA) >= 1'000 && g.EpicBLv[EpicStructure::黑暗会] >= 1;
    case Ending::成立地球联邦: return g.EpicBLv[EpicStructure::穿梭站] >= 10 && g.VStruth >= 28;
  }
  return false;
}

}  // namespace

int earnedEndings(const GameDate& g) {
  return static_cast<int>(std::ranges::count_if(
      all<Ending>(), [&g](Ending ending) { return ending != Ending::总之赶快结局 && g.End[ending]; }));
}

bool canChoose(const GameDate& g, Ending ending) { return !g.endedThisRound() && conditionsHold(g, ending); }

void reach(GameDate& g, Ending ending) {
  g.endedThisRound() = true;
  g.End[ending] = true;
  if (ending != Ending::分一半世界给勇者) return;
  // Rounds down, so 1'001 becomes 500.
  for (int& count : g.MiracleA) count /= 2;
}

}  // namespace kelvoran
