/*
 * Reckons from the record what a round pays in experience and in grimoires. Each currency has a
 * table of merits, built anew at each call, and sum adds up the amounts of a whole table or of one
 * heading. roundExperience gives the totals, while experienceBreakdown words the same table
 * heading by heading, so a merit added to the table reaches both. The record is only read here, so
 * the functions can be called at any point of a round.
 */
#include "governance/round_experience.h"

#include <algorithm>
#include <bit>
#include <span>

#include "core/economy/levels.h"
#include "governance/blade.h"
#include "platform/text.h"
#include "research/challenge_score.h"

namespace kelvoran {
namespace {

using enum Merit::Heading;

// The first round pays a flat 2. Later ones pay their own number up to a ceiling of 5, which the
// mastery raises only once endedThisRound holds: round 3 pays 3, round 8 pays 5, and with the
// mastery at level 2 it pays 7.
Wide forRoundsPlayed(const GameDate& g) {
  if (g.PlayRound == 1) return 2;
  return std::clamp<Wide>(g.PlayRound, 0, 5 + (g.endedThisRound() ? level(g, Mastery::轮回的极限) : 0));
}

// EngineerEX3 counts from the start, but the other two extra projects only after their
// technologies. The books cooked by cookedBooks count as levels too.
Wide engineeringLevels(const GameDate& g) {
  Wide total = positive(g.EngineerEX3.level) + cookedBooks(g);
  for (const Project project : all<Project>()) total += level(g, project);
  if (g.done(Tech::灾祸之箱)) total += positive(g.EngineerEX1.level);
  if (g.done(Tech::闭关修炼)) total += positive(g.EngineerEX2.level);
  return total;
}

// The ceiling on engineering pay, which allows one point for eight levels. In round 6 it is 10, so
// levels beyond 80 earn nothing more.
Wide engineeringCap(const GameDate& g) { return Wide{g.PlayRound} + 4; }

// One building pays 1, six pay 2, fifteen pay 3, and each further fifteen add 1.
Wide forLevelThirty(int buildings) { return buildings >= 6 ? buildings / 15 + 2 : oneIf(buildings >= 1); }

// A single building pays nothing. Two pay 1, ten pay 2, twenty pay 3.
Wide forLevelForty(int buildings) { return buildings >= 10 ? buildings / 10 + 1 : oneIf(buildings >= 2); }

Wide militaryLandmarks(const GameDate& g) {
  constexpr Target landmarks[] = {Target::解放非洲,     Target::解放大洋洲, Target::解放北美洲,
                                  Target::解放天空之城, Target::解放南极,   Target::占领次元裂缝};
  // A landmark counts only while its entry is exactly 1; VSNo is added on top of the six.
  return std::ranges::count_if(landmarks, [&](Target target) { return g.Invasion[target] == 1; }) + positive(g.VSNo);
}

/// The fruit ripens with every fifth round that has eaten one.
Wide forFruitOfWisdom(const GameDate& g) {
  // With the artefact held, a count of 0 to 4 pays 1, 5 to 9 pays 2, and 10 or more pays 3.
  return level(g, Artefact::智慧果实) > 0 ? std::clamp(g.MiracleB28Times / 5 + 1, 1, 3) : 0;
}

Wide kingLevels(const GameDate& g) {
  Wide total = 0;
  for (const King king : all<King>()) total += g.SitennouLv[king];
  return total;
}

// Without the technology poetry pays nothing, however much there is. The same amount enters both
// tables.
Wide forPoetry(const GameDate& g) { return g.done(Tech::科技革命) ? poetryMilestones(g) : 0; }

Wide firstCompletions(const GameDate& g) {
  // A trial counts only while ChallengeFinish is still 0, so this has to be reckoned before the
  // record marks it as finished.
  return std::ranges::count_if(all<Trial>(),
                               [&](Trial trial) { return fulfilled(g, trial) && g.ChallengeFinish[trial] == 0; });
}

/// A level beyond its item's cap earns nothing.
Wide upTo(Wide cap, Wide level) { return level <= cap ? level : 0; }

// Without a heading everything is summed. The total is kept wide and narrowed once at the end, and
// only amounts enter it: figure and foreseen are there for display.
int sum(std::span<const Merit> merits, std::optional<Merit::Heading> heading = {}) {
  Wide total = 0;
  for (const Merit& merit : merits) total += !heading || merit.heading == heading ? merit.amount : 0;
  return saturate(total);
}

}  // namespace

std::array<Merit, 19> experienceMerits(const GameDate& g) {
  const Wide projects = engineeringLevels(g);
  const int levelForty = DoLv40Num(g);
  const Wide computers = level(g, Facility::计算机);
  const bool transcended = g.done(Tech::探索次元);
  const bool kingsFight = level(g, Skill::四天王出阵) > 0;
  const Wide kings = kingLevels(g);
  const int score = ChallengeScore(g);
  // Entries that name no heading fall under other, which the breakdown shows as 其他加成. The
  // divisions round down, so 47 project levels give 5 points.
  return {{
      {.label = "周目数", .amount = forRoundsPlayed(g), .heading = rounds},
      {.label = "工程总等级",
       .figure = projects,
       .amount = std::min(projects / 8, engineeringCap(g)),
       .heading = engineering},
      {.label = "30级设施数", .figure = g.Lv30Num, .amount = forLevelThirty(g.Lv30Num), .heading = buildings},
      {.label = "40级以上建筑", .figure = levelForty, .amount = forLevelForty(levelForty), .heading = buildings},
      // The end of the round starts the military progress at one; the analysis counts from nothing.
      {.label = "军事进度", .amount = 1 + militaryLandmarks(g), .heading = military, .foreseen = militaryLandmarks(g)},
      {.label = "计算机", .amount = oneIf(computers >= 10) + oneIf(computers >= 60), .heading = hegemony},
      {.label = "四天王", .amount = oneIf(level(g, Facility::四天王) >= 5), .heading = hegemony},
      {.label = "三百魔委员会", .amount = oneIf(level(g, Facility::三百魔委员会) >= 20), .heading = hegemony},
      {.label = "GPS", .amount = oneIf(level(g, Facility::GPS导航) >= 31), .heading = hegemony},
      {.label = "小型动力炉", .amount = oneIf(level(g, Facility::小型动力炉) >= 30), .heading = hegemony},
      {.label = "暗部", .amount = oneIf(level(g, Facility::暗部) >= 20), .heading = hegemony},
      {.label = "智慧果实", .amount = forFruitOfWisdom(g)},
      {.label = "禁忌果实", .amount = oneIf(level(g, Artefact::禁忌果实) > 0)},
      {.label = "万魔殿合计", .figure = g.templeTotal(), .amount = positive(g.templeTotal()) / 100},
      {.label = "长远规划", .amount = transcended ? level(g, LongBill::长远规划) : 0},
      {.label = "屠人宝刀", .amount = oneIf(transcended && g.KnifeLv >= experiencedBladeRank)},
      {.label = "四天王训练", .figure = kings, .amount = kingsFight ? positive(kings) / 15 : 0, .listed = kingsFight},
      {.label = "诗学", .figure = g.Poetry, .amount = forPoetry(g), .heading = poetry},
      {.label = "挑战分", .figure = score, .amount = challengeExperience(score), .heading = challenges},
  }};
}

std::array<Merit, 9> grimoireMerits(const GameDate& g) {
  const int score = ChallengeScore(g);
  // A level past its limit drops the pay to nothing instead of holding it at the limit. The seed
  // pays 2 at level 10 and 0 at level 11, where foreseen still says 2.
  return {{
      {.label = "诗学", .figure = g.Poetry, .amount = forPoetry(g)},
      {.label = "禁忌果实", .amount = oneIf(level(g, Artefact::禁忌果实) > 0)},
      {.label = "量子计算机", .amount = oneIf(level(g, EpicStructure::量子计算机) >= 10)},
      {.label = "军事进度", .amount = oneIf(g.done(Tech::解放露格尼卡)) + oneIf(g.done(Tech::标记拉格朗日点))},
      // The end of the round pays nothing for the cult above level 3 or for the seed above level 10; the analysis
      // takes both levels as they stand.
      {.label = "魔女教", .amount = upTo(3, positive(g.WitchCult)), .foreseen = g.WitchCult},
      {.label = "原初之种",
       .amount = upTo(10, level(g, EpicStructure::原初之种)) / 5,
       .foreseen = g.EpicBLv[EpicStructure::原初之种] / 5},
      // The end of the round pays for this temple only up to level 40; the analysis takes its level whole.
      {.label = "邪神酱神殿",
       .amount = upTo(40, level(g, Temple::邪神酱神殿)) / 20,
       .foreseen = g.MaTempleLv[Temple::邪神酱神殿] / 20},
      {.label = "挑战分", .figure = score, .amount = ChallengeScoreMC(score)},
      {.label = "首次完成挑战", .amount = firstCompletions(g)},
  }};
}

Wide poetryMeasure(const GameDate& g) {
  // The floor of 15 also keeps poetryMilestones from dividing by zero. Levels of 6 and 3 give 16;
  // 6 and 6 give 15.
  return std::max<Wide>(25 - level(g, Mastery::吟诗的极限) - level(g, Skill::历史的赞美歌), 15);
}

Wide poetryMilestones(const GameDate& g) {
  const Wide measures = g.Poetry / poetryMeasure(g);
  // bit_width less one is the logarithm to base 2, rounded down. With a measure of 25, poetry of
  // 25 gives 0, 50 gives 1, 100 gives 2 and 200 gives 3. The test before it catches zero, which
  // would give minus one, and negative values, which would turn huge when made unsigned.
  return measures < 1 ? 0 : static_cast<Wide>(std::bit_width(static_cast<std::uint64_t>(measures))) - 1;
}

bool roundForfeit(const GameDate& g) { return g.mode == 2 && !g.done(Tech::探索次元); }

RoundExperience roundExperience(const GameDate& g) {
  // Only the experience is forfeited; the grimoires are summed in either case.
  return {.experience = roundForfeit(g) ? 0 : sum(experienceMerits(g)), .grimoires = sum(grimoireMerits(g))};
}

std::string experienceBreakdown(const GameDate& g) {
  if (roundForfeit(g)) return "由于选择了从世界大战开始游戏\n完成次元超越之前\n获得的经验为0，也不增加周目数";
  const auto merits = experienceMerits(g);
  const auto under = [&](Merit::Heading heading) { return sum(merits, heading); };
  const auto [experience, grimoires] = roundExperience(g);
  // The headings are printed even at zero, except for the challenges, which need a positive
  // amount, as the grimoires do.
  return cat("本轮获得经验\n周目数： +", under(rounds), "\n军事进度：+", under(military), "\n工程合计",
             engineeringLevels(g), "：+", under(engineering), "（上限+", engineeringCap(g), "）\n设施等级：+",
             under(buildings), "\n霸业加成：+", under(hegemony), "\n诗学加成：+", under(poetry), "\n其他加成：+",
             under(other), when(under(challenges) > 0, "\n挑战模式：+", under(challenges)), "\n合计：", experience,
             when(grimoires > 0, "\n获得魔典：", grimoires));
}

int DoLv40Num(const GameDate& g) {
  // Of the later buildings only these can be raised so far.
  constexpr Building later[] = {Building::冷藏库, Building::塑料厂,     Building::镜之城, Building::魔映动画厂,
                                Building::医科院, Building::服务器机房, Building::方尖碑};
  // The comparison relies on the order of Building: everything up to 祭坛 counts, and a later
  // building only if it is listed above.
  const auto counts = [&](Building building) {
    return g.level(building) >= 40 && (building <= Building::祭坛 || std::ranges::count(later, building) > 0);
  };
  // cookedBooks raises this count as well as the engineering levels, so it can pay under two
  // headings.
  return saturate(std::ranges::count_if(all<Building>(), counts) + cookedBooks(g));
}

}  // namespace kelvoran
