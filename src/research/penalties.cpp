/*
 * Computes two penalties that follow one another: harassment after 解放亚洲, and repulsion once 探索次元
 * is done. Repulsion adds the environment, which grows with the duels behind the realm, to a share
 * for taps, and sets a ledger of offsets against them. Causes are debited to that ledger and
 * remedies credited, so its total already includes the strike. What is left over becomes either a
 * penalty or a surplus.
 */
#include "research/penalties.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/economy/levels.h"
#include "governance/parliament_rules.h"
#include "governance/policies.h"

namespace kelvoran {
namespace {

/// By duels won; the last holds from there on.
constexpr std::array environments{50,  60,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 180, 200, 210, 220, 230,
                                  250, 270, 280, 300, 320, 330, 340, 350, 380, 420, 440, 460, 480, 500, 520, 540};

/// A tick of overtime lasts a third of a second.
constexpr int overtimeTicksPerHour = 3 * 3'600;

// The order of the steps matters, as each works on the result of the one before. With 24 duels and
// 解放露格尼卡 done the share is 350 + 20 = 370.
int environment(const GameDate& g) {
  const int won = g.VSNo;
  int share = environmentAfter(won);
  // The last two milestones each open a harsher dimension before its first duel.
  if ((won == 24 && g.done(Tech::解放露格尼卡)) || (won == 25 && g.done(Tech::标记拉格朗日点))) share += 20;

  constexpr int mostChange = 200;
  // Doubles the share but adds at most 200, and the reversed card can do so again: 150 becomes 300
  // and then 500.
  if (g.under(Trial::水土不服)) share += std::min(share, mostChange);
  if (g.reversed(Card::塔)) share += std::min(share, mostChange);
  // Halves the share but takes off at most 200: 370 becomes 185, 600 becomes 400.
  if (g.upright(Card::塔)) share = std::max(share / 2, share - mostChange);
  return share;
}

// Half of the hours beyond the tolerated ones, up to the cap: 50 hours with 20 tolerated give 15.
// There is no strike before 劳动保障法, nor with 摸鱼许可 in force and 员工福利 at 30 or more.
Wide strike(const GameDate& g) {
  if (!g.done(Tech::劳动保障法) || (level(g, LongBill::摸鱼许可) > 0 && level(g, LongBill::员工福利) >= 30)) return 0;
  return std::min(positive(overworkedHours(g) - toleratedOverwork(g)) / 2, strikeCap(g));
}

void causes(const GameDate& g, Ledger& offsets) {
  offsets.debit("强制开采 -", 2 * inUse(g, Policy::强制开采));
  offsets.debit(inUse(g, PolicyExtra::偏远地开发) > 0, "偏远地开发 -", frontierRepulsion(g));
  offsets.debit("魔属经济区 -", 3 * level(g, Building::魔属经济区));
  offsets.debit("罢工游行 -", strike(g));
}

void remedies(const GameDate& g, Ledger& offsets) {
  // Used twice: credited itself only while computing holds, but counted for 朗基奴斯枪 regardless of
  // that.
  const Wide surveys = inUse(g, Policy::次元调查队);
  offsets.credit("环境适应 +", 10 * level(g, Perk::环境适应));
  offsets.credit("适应性精通 +", level(g, Mastery::适应性精通));
  offsets.credit("斥力调查 +", 5 * level(g, ShortBill::斥力调查));
  if (computing(g)) offsets.credit("次元调查队 +", surveys);
  offsets.credit(g.done(Tech::载魔航天), "宇航局 +", level(g, Facility::宇航局));
  offsets.credit("真实之眼 +", level(g, Artefact::真实之眼));
  offsets.credit("次元基地 +", level(g, Building::次元基地));
  offsets.credit("转生管理局 +", level(g, Building::转生管理局) * (level(g, ShortBill::异世界大流行) > 0 ? 4 : 2));
  if (g.done(Tech::间谍卫星)) offsets.credit("雷达 +", inUse(g, Consumer::雷达));
  offsets.credit("暗部 +", level(g, Facility::暗部));
  if (surveys >= 5 && g.done(Tech::登月计划)) offsets.credit("朗基奴斯枪 +", level(g, Artefact::朗基奴斯枪));
  if (g.done(Tech::为了迎合潮流而给作品起长标题)) {
    offsets.credit("周刊少年Vesk +", level(g, Artefact::周刊少年Vesk));
    offsets.credit("成为小说家吧 +", level(g, Facility::成为小说家吧));
  }
  if (g.done(Tech::HiFi)) offsets.credit("高保真耳机 +", level(g, Artefact::高保真耳机));
  offsets.credit("RPG不动产 +", 2 * level(g, Building::RPG不动产));
  offsets.credit("西比拉系统 +", 5 * inUse(g, Consumer::西比拉系统));
  offsets.credit("环境治理 +", 2 * inUse(g, Policy::环境治理));
  offsets.credit("出口管制 +", 2 * level(g, ShortBill::出口管制));
  offsets.credit("开罗尔网络 +", level(g, Facility::开罗尔网络));
  offsets.credit("迦希神殿 +", level(g, Temple::迦希神殿));
  offsets.credit("模拟仓 +", 5 * level(g, EpicStructure::模拟仓));
  offsets.credit(g.done(Tech::谈判交涉), "以理服人 +", persuasionOffset(g));
}

}  // namespace

bool harassmentInForce(const GameDate& g) { return g.Invasion[Target::解放亚洲] > 0 && !repulsionInForce(g); }

// Walks the targets in enum order and stops at the first one not conquered, so a conquest beyond a
// gap does not count. 解放亚洲 is taken for granted; harassmentInForce tests it.
Harassment harassment(const GameDate& g) {
  Target furthest = Target::解放亚洲;
  while (furthest < Target::解放南极) {
    const auto next = static_cast<Target>(number(furthest) + 1);
    if (g.Invasion[next] <= 0) break;
    furthest = next;
  }
  const Band band = rowOf(furthest).band.value_or(Band{});
  // Both bounds belong to the harsher side: with a band of 100 to 200, a power of 100 gives 50,
  // 200 gives 20 and 201 gives 0.
  if (g.Calculate <= band.low) return {.band = band, .penalty = 50};
  return {.band = band, .penalty = g.Calculate <= band.high ? 20 : 0};
}

bool repulsionInForce(const GameDate& g) { return g.done(Tech::探索次元); }

Repulsion repulsion(const GameDate& g) {
  const auto [tapsPerPoint, cap] = tapPenaltyAfter(g.VSNo);
  // The strike is recorded separately for the reader of the result; it must not be subtracted
  // again, since W_A contains it. Taps count in whole points, up to the cap.
  Repulsion result{.W_X = environment(g),
                   .W_Y = std::clamp(g.GetPowerTimesRound / tapsPerPoint, 0, cap),
                   .W_Y1 = tapsPerPoint,
                   .W_Y2 = cap,
                   .Strike = saturate(strike(g)),
                   .W_A = repulsionOffsets(g).total()};
  // At most one of the two results is above 0: 380 + 40 - 450 leaves -30, so W_Z is 0 and W_B is
  // 30.
  const Wide balance = Wide{result.W_X} + result.W_Y - result.W_A;
  result.W_Z = saturate(positive(balance));
  result.W_B = saturate(positive(-balance));
  return result;
}

Ledger repulsionOffsets(const GameDate& g) {
  Ledger offsets;
  causes(g, offsets);
  remedies(g, offsets);
  return offsets;
}

Wide persuasionOffset(const GameDate& g) {
  // Both counts are read as their low 32 bits.
  const auto low = [](std::int64_t count) { return static_cast<std::int32_t>(count); };
  // Only the second count is limited: 4 and 70 give 20 + 50 = 70.
  return 5 * Wide{low(g.VStruth)} + std::min(low(g.VStruthAll), 50);
}

// Clamped at both ends: 0 duels give 50, and from 32 on it remains 540.
int environmentAfter(int duelsWon) { return environments.at(std::clamp<int>(duelsWon, 0, environments.size() - 1)); }

TapPenalty tapPenaltyAfter(int duelsWon) {
  // Every second duel makes taps dearer, ten times over. From then on only the cap rises.
  const int steps = (std::clamp(duelsWon, 1, 21) - 1) / 2;
  // The starting values are the defaults of Repulsion, so changing them there shifts this whole
  // scale.
  constexpr Repulsion first;
  // 7 duels make 3 steps: 1,500 fewer taps per point and a cap 15 higher. The steps stop at 10,
  // reached with 21 duels.
  TapPenalty penalty{.tapsPerPoint = first.W_Y1 - 500 * steps, .cap = first.W_Y2 + 5 * steps};
  // Must be in ascending order, because the last entry reached wins. These caps replace the
  // computed one: 27 duels pass 23, 24 and 26 and end at 140.
  constexpr std::pair<int, int> laterCaps[] = {{23, 120}, {24, 130}, {26, 140}, {28, 150}, {30, 170}, {32, 180}};
  for (const auto& [from, cap] : laterCaps) {
    if (duelsWon >= from) penalty.cap = cap;
  }
  return penalty;
}

// Only full hours count: 54,000 ticks at 10,800 an hour are 5.
int overworkedHours(const GameDate& g) { return g.WorkOver / overtimeTicksPerHour; }

Wide toleratedOverwork(const GameDate& g) { return 10 + 2 * level(g, LongBill::员工福利); }

int lowestStrikeCap(const GameDate& g) { return level(g, LongBill::摸鱼许可) > 0 ? 0 : 30; }

// A voice of 200 with 暴君 at 10 gives 200 * 20 / 100 = 40, less 5 for 员工福利 at 5, so 35. Smaller or
// negative results are lifted to the lowest cap, which is 30, or 0 under 摸鱼许可.
Wide strikeCap(const GameDate& g) {
  const Wide voiced = product(houseVoice(g), 30 - level(g, Perk::暴君)) / 100 - level(g, LongBill::员工福利);
  return std::max<Wide>(voiced, lowestStrikeCap(g));
}

}  // namespace kelvoran
