/*
 * Sums levels of buildings, policies and other holdings into totals stored in the game record, and
 * turns such totals into the levels shown to the player. Only recountFigures writes them;
 * tariffLevel and manaGatherLevel divide the stored totals and so are as fresh as the last
 * recount.
 */
#include "governance/realm_figures.h"

#include <algorithm>

#include "core/state/game_date.h"
#include "core/state/numbers.h"

namespace kelvoran {
namespace {

int tariffSum(const GameDate& g) {
  Wide sum = Wide{g.level(Building::港口)} + g.level(Building::市场);
  for (const Policy trade : {Policy::建材采购, Policy::魔石采购, Policy::奴隶买卖, Policy::贵金属采购}) {
    // A locked policy has a negative count, which must not lower the sum.
    sum += std::max(g.Politics[trade].owned, 0);
  }
  return saturate(sum);
}

int chamberSeats(const GameDate& g) {
  // Each term is divided on its own, so remainders are not pooled: two facilities that are each
  // one level short add nothing. Division truncates towards zero, so a locked policy's small
  // negative count also gives 0.
  const Wide seats =
      saturate(Wide{g.EpicBLv[EpicStructure::阿纳海姆电子]} + g.TariffAllLv / 60 + g.level(Facility::株式会社KC) / 10 +
               g.Politics[Policy::大头菜交易所].owned / 10 + g.level(Building::迷宫黑心企业) / 20 +
               g.Politics[Policy::Fami通].owned / 20 + g.level(Facility::财团B) / 20);
  const int percent = saturate(100 + Wide{5} * std::max(g.chakraBuff3[Mastery::调停精通], 0));
  // Multiplied before dividing, to lose less to rounding: 7 seats at a mastery of 10 make 7 × 150
  // / 100 = 10.
  return saturate(seats * percent / 100);
}

int manaGatherSum(const GameDate& g) {
  // Widens each level before adding, and takes buildings and artefacts alike.
  const auto levels = [&g](auto... buildings) { return (Wide{g.level(buildings)} + ...); };
  Wide sum = levels(Building::树妖, Building::龙之溪谷, Building::流沙地狱, Building::黄金国, Building::金字塔);
  if (g.done(Tech::灵魂转移)) sum += levels(Building::招魂塔, Building::人偶, Building::三头犬巢穴);
  if (g.done(Tech::细胞研究)) sum += levels(Building::史莱姆, Building::祭坛, Building::魔神社);
  if (g.done(Tech::黑死病)) sum += levels(Building::猿猴, Building::老鼠);
  if (g.done(Tech::雪女)) sum += levels(Building::无头骑士, Building::乌鸦, Building::长毛人部落);
  if (g.done(Tech::神庙迷宫)) sum += levels(Building::宝物库, Building::地下水路, Building::兽人部落);
  if (g.done(Tech::魔晄炉)) sum += levels(Building::蛇妖, Building::百鬼夜行, Building::狼人部落);
  if (swordGathersMana(g)) sum += 5 * levels(Artefact::EX咖喱棒);
  return saturate(sum);
}

/// 战术推演 leaves out two of the older buildings, and all after 转生管理局.
int buildingsAtThirty(const GameDate& g) {
  return saturate(std::ranges::count_if(all<Building>(), [&g](Building building) {
    return building <= Building::转生管理局 && building != Building::医科院 && building != Building::魔科重工 &&
           g.level(building) >= 30;
  }));
}

}  // namespace

void recountFigures(GameDate& g) {
  if (g.done(Tech::关税)) g.TariffAllLv = tariffSum(g);
  // Comes after the tariff sum, because the seats count one for each 60 of TariffAllLv.
  if (g.done(Tech::商会同盟)) g.COCMP = chamberSeats(g);
  if (g.done(Tech::魔力聚集)) g.ManaGather = manaGatherSum(g);
  if (g.done(Tech::侦查敌情)) g.Lv30Num = buildingsAtThirty(g);
}

int colonyLevel(const GameDate& g) { return saturate(Wide{g.Colony} + std::max(g.level(Building::魔属经济区), 0)); }

int tariffLevel(const GameDate& g) { return g.TariffAllLv / 20; }

// The clamp holds the step between 15 and 20, so it can safely divide. A sum of 170 makes 8 levels
// at a step of 20, but 10 at artefact level 3, where the step is 17.
int manaGatherStep(const GameDate& g) { return 20 - std::clamp(g.level(Artefact::结晶增幅装置), 0, 5); }

int manaGatherLevel(const GameDate& g) { return g.ManaGather / manaGatherStep(g); }

bool swordGathersMana(const GameDate& g) { return g.VSNo >= 14 && g.level(Artefact::EX咖喱棒) > 0; }

}  // namespace kelvoran
