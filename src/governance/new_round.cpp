/*
 * Carries a save from one round to the next, gives a new round its head start, and clears the
 * legacy of earlier rounds. DoReStart() first settles what depends on the finished round and only
 * then resets it, so the order of its calls matters. Most resets copy values from a newly made
 * GameDate, which keeps the starting values in one place. NewStartWar() writes fixed levels and
 * states over a round that has already been reset.
 */
#include "governance/new_round.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "core/state/fields.h"
#include "core/state/numbers.h"
#include "governance/round_experience.h"
#include "research/catalogue.h"
#include "research/challenge_score.h"

namespace kelvoran {
namespace {

void countRound(GameDate& g) {
  // A forfeited round does not count, but the sand below still does. With 伪时之沙 at level 3 a normal
  // round adds 4 and a forfeited one 3; the sand is then used up, so it cannot count twice.
  if (!roundForfeit(g)) gain(g.PlayRound, 1);
  if (int& sand = g.level(Artefact::伪时之沙); sand > 0) {
    gain(g.PlayRound, sand);
    sand = 0;
  }
}

void adopt(GameDate& g, const RoundPlan& plan) {
  g.perks = plan.UseExp;
  g.Exp = plan.NowExp;
  g.SExp = plan.NowSEXP;
  gain(g.MaCode, plan.ThisMaCode);
  for (const Skill skill : all<Skill>()) g.SExpLv[skill] = plan.UseSExp[skill];

  // Without 挑战自我 in the new plan, neither the finished marks nor the running challenges are
  // touched.
  if (g.SExpLv[Skill::挑战自我] <= 0) return;
  for (const Trial trial : all<Trial>()) {
    // The trial is judged before the next line replaces its switch with the plan's choice for the
    // new round. Only a mark of 0 becomes 1; other values are kept.
    if (fulfilled(g, trial) && g.ChallengeFinish[trial] == 0) g.ChallengeFinish[trial] = 1;
    g.Challenge[trial] = plan.ChallengeOn[trial] ? 1 : 0;
  }
}

/// 周刊少年Vesk gives back half of the coins that 成为小说家吧 asks at the levels it covers: k / 2 + 1 at level k.
Wide novelistRefund(const GameDate& g) {
  // The lower of the two levels counts, and a negative one counts as none. At 3 levels the prices
  // are 1 + 2 + 2 = 5, and the formula gives (9 / 4 + 3) / 2 = 2, rounded down.
  const Wide levels = std::max(std::min(g.level(Artefact::周刊少年Vesk), g.level(Facility::成为小说家吧)), 0);
  return (levels * levels / 4 + levels) / 2;
}

void resetRoundFields(GameDate& g) {
  GameDate fresh;
  for (const Field& field : fields()) {
    if (field.lasts != Lasts::round) continue;
    for (int i = 0; i < field.count(); ++i) {
      // Both pointers come from the same field and index, so they have the same type, which
      // std::get relies on: it throws if the types differ.
      std::visit([&](auto* value) { *value = *std::get<decltype(value)>(field.element(fresh, i)); },
                 field.element(g, i));
    }
  }
}

template <class Array>
auto allButFirst(Array& array) {
  // Element 0 is left out, so callers can spare it. The array must have at least one element.
  return std::span(array.elements).subspan(1);
}

/// The fields of which a part outlasts the round, or which do not return to their new-game value.
void resetTheRest(GameDate& g) {
  g.Set3 = false;
  g.endedThisRound() = false;
  g.autoCraft(Material::悖论命题) = false;
  std::ranges::fill(allButFirst(g.AutoLvupP), 0);
  std::ranges::fill(allButFirst(g.AutoLvupT), 0);

  // The time capsule stays, and keeps as many of each epic material as it has levels. 以太币 needs no capsule.
  for (int& units : allButFirst(g.EpicANum)) units = std::min(units, g.EpicBLv[EpicStructure::时间胶囊]);
  std::ranges::fill(allButFirst(g.EpicBLv), 0);

  // King skills and tarot cards stay unlocked.
  std::ranges::fill(allButFirst(g.SitennouLv), 0);
  std::ranges::fill(allButFirst(g.SitennouExp), 0);
  // Only levels above 0 are reset: 3 becomes 0, while -1 stays -1. Elements beyond the blocks of
  // the kings are not touched.
  for (int& level : allButFirst(g.SitennouSkill).first(all<King>().size() * kingSkillBlock)) level = std::min(level, 0);
  for (const Card card : all<Card>()) {
    // States outside -1 to 1 are kept as they are.
    if (int& state = g.ArcanaLv[card]; state >= -1 && state <= 1) state = g.under(Trial::命运暴走) ? -1 : 0;
  }

  g.level(Artefact::时之沙) = 0;
  g.level(Artefact::禁忌果实) = 0;
  // Using up the fruit counts once, whatever its level was.
  if (int& fruit = g.level(Artefact::智慧果实); fruit > 0) {
    fruit = 0;
    gain(g.MiracleB28Times, 1);
  }
}

/// The items of a family from `first` to `last`, both included.
template <class E>
std::span<const E> range(E first, E last) {
  // This depends on the order in which all<E>() lists the items. Both ends must be in the list,
  // with `first` not after `last`.
  return {std::ranges::find(all<E>(), first), std::ranges::find(all<E>(), last) + 1};
}

void grantBuildings(GameDate& g) {
  using enum Building;
  // Levels are set, not raised, so a building already above 20 would drop to it. The same holds
  // for the 10 below.
  for (const Building building : {史莱姆, 仓库, 军营, 猿猴, 老鼠, 武器库, 墓地, 图书馆}) {
    g.level(building) = 20;
  }
  for (const Building building : {蝙蝠,   哥布林, 魔女,     树妖, 矿爬虫,   地下墓穴, 舞踏馆,   乌鸦,  无头骑士, 港口,
                                  灯塔,   海贼船, 时计塔,   市场, 龙之溪谷, 宝物库,   学校,     地牢,  住宅区,   工地,
                                  黄金国, 招魂塔, 流沙地狱, 驿站, 魔教堂,   天文台,   地下水路, 考古站}) {
    g.level(building) = 10;
  }
}

void grantResearch(GameDate& g) {
  for (const Tech tech : range(Tech::食物采集, Tech::贷款)) {
    if (tech != Tech::长老之树) g.state(tech) = 1;
  }
  g.state(Tech::议会) = 1;
  for (const Tech milestone : range(Tech::魔王城夺还, Tech::占领失落之地)) g.state(milestone) = 1;
  // Written after the range above, so the war ends up undone even if the range covers it.
  g.state(Tech::世界大战) = 0;
  for (const Target target : range(Target::侵攻人类村庄, Target::侵攻科技之都)) g.Invasion[target] = 1;
}

/// What that research would have opened on the other screens.
void grantIndustry(GameDate& g) {
  g.ReligionLevel = 2;
  for (const Policy policy : range(Policy::食物配给, Policy::矮人铁匠铺)) g.Politics[policy].owned = 0;
  for (const Plant plant : range(Plant::人力发电, Plant::雷魔法发电)) g.GetElectric[plant].owned = 0;
  g.GetElectric[Plant::魔石发电].owned = 1;
  for (const Consumer consumer : range(Consumer::印刷厂, Consumer::精炼厂)) g.UseElectric[consumer].owned = 0;
  for (const Project project : range(Project::脚手架, Project::魔联储)) {
    // With the perk at level 3, each of these projects starts at level 3. Whether it runs by
    // itself follows Set5.
    g.Engineer[project].level = g.perks[Perk::工程策划];
    g.EngineerAuto[project] = g.Set5;
  }
  g.autoDonate() = g.Set5;
}

}  // namespace

void DoReStart(GameDate& g, const RoundPlan& plan) {
  // The forfeit is judged while the old round is still intact. The refund likewise has to come
  // before the reset, because it is worked out from levels of the finished round.
  countRound(g);
  adopt(g, plan);
  gain(g.EpicANum[EpicLine::以太币], novelistRefund(g));
  resetRoundFields(g);
  resetTheRest(g);
}

void NewStartWar(GameDate& g) {
  grantBuildings(g);
  grantResearch(g);
  grantIndustry(g);
  if (hasThreeForms(g)) g.freeFormPoints() = g.perks[Perk::三段变身];
  g.mode = 2;
}

void DoDelet(GameDate& g) {
  const GameDate fresh;
  // Copies each listed member whole from the new game. Arrays of which only some elements go are
  // handled one element at a time below.
  const auto clear = [&](auto... member) { ((g.*member = fresh.*member), ...); };
  using G = GameDate;
  clear(&G::PlayRound, &G::Exp, &G::SExp, &G::MaCode, &G::perks, &G::SExpLv);
  clear(&G::GameTime, &G::RoundTime, &G::Nettime, &G::KillHero, &G::GetPowerTimes, &G::VStruthAll, &G::TeachNum);
  clear(&G::CapitalismPower, &G::CapitalismTimes, &G::RoundCapitalismTimes);
  // The last element of the saved artefact levels belongs to no artefact and is left as it is.
  const int spareLevel = g.artefacts.elements.back();
  clear(&G::MiracleA, &G::artefacts, &G::MiracleB28Times, &G::KnifeLv, &G::KnifeData);
  g.artefacts.elements.back() = spareLevel;
  clear(&G::DragonBall, &G::NDB, &G::DragonBallTimes, &G::DragonBallGuarantee, &G::DragonBallChakra,
        &G::DragonBallCalculate, &G::DragonBallEnd, &G::ExpDB);
  clear(&G::Memory, &G::Memory2, &G::End);
  clear(&G::chakraBuff1, &G::chakraBuff2, &G::chakraBuff3);
  clear(&G::AllFaith, &G::AllFaith2, &G::MP, &G::MaTempleHighLv, &G::EngineerEX1, &G::EngineerEX2, &G::EpicANum);
  g.stock[chakra] = 0;
  g.EpicBLv[EpicStructure::时间胶囊] = 0;
  for (const Tech tech : {Tech::神秘力量, Tech::精神之力, Tech::地区政府}) g.state(tech) = fresh.state(tech);
}

}  // namespace kelvoran
