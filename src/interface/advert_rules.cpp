/*
 * Holds the rules for adverts, the daily allowance and the hero's worth, as functions of the game
 * record without any controls. Both rewards draw on the one counter `ADDayTime`, which
 * `rewardsToday` brings into range and `allowanceOf` turns into one of three answers. Only
 * `grantBoost` changes the record.
 */
#include "interface/advert_rules.h"

#include <algorithm>

#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "governance/parliament_rules.h"
#include "platform/text.h"
#include "realm/kings.h"

namespace kelvoran {
namespace {

// `boostDescription` tells the player this number in words, so the two must change together.
constexpr int boostTicks = 14'400;
constexpr int FeedbackTicks = 1'100;
constexpr int mostSoulsOfKill = 100'000;

std::string extraDescription(const GameDate& g) {
  if (!g.done(Tech::精神之力)) return "如果已习得精神之力（需要二周目），还会有额外效果";

  const std::string rareResources =
      cat(when(g.done(Tech::文艺复兴), "和荣誉"), when(g.done(Tech::波粒二象性), "、光子"),
          when(g.done(Tech::唯心主义), "、哲学"));
  if (!g.Set4) {
    return cat("如果开启军事选项卡中的AD按钮，可以观看广告，",
               g.Set3 ? cat("额外获得史诗材料进度", when(kingsOpen(g), "和四天王经验"))
                      : cat("额外吸取查克拉", rareResources));
  }

  // The minutes stop at 30 here: a mastery of 150 gives 40 from `huntMinutes` and is shown as 30.
  const int minutes = std::min(huntMinutes(g), 30);
  return cat(
      "可以观看广告，",
      g.Set3 ? cat("额外获得相当于", minutes, "分钟的史诗材料进度")
             : cat("额外吸取相当于", minutes, "分钟生产的查克拉", rareResources),
      "，与资本主义之力共享一天20次广告上限\n\n部分机型可能存在bug，时之沙重置或导入存档后会不生效，需手动重启游戏");
}

}  // namespace

// Clamped before the cast, so a counter of -3 reads as 0 and one of 70 as 50, and the remainders
// shown to the player never go below zero.
int rewardsToday(const GameDate& g) { return static_cast<int>(std::clamp<Wide>(g.ADDayTime, 0, rewardsADay)); }

Allowance allowanceOf(const GameDate& g) {
  // 19 rewards still call for an advert, 20 to 49 are free while `timebug` is 0, and 50 is spent.
  if (rewardsToday(g) < advertsADay) return Allowance::advert;
  return rewardsToday(g) < rewardsADay && g.timebug == 0 ? Allowance::free : Allowance::spent;
}

void grantBoost(GameDate& g) {
  // Assigned, not added: 14400 ticks, or 15500 with the bill 重视用户反馈.
  g.CapitalismPower = boostTicks + (g.ParliamentLvLong[LongBill::重视用户反馈] >= 1 ? FeedbackTicks : 0);
  gain(g.CapitalismTimes, 1);
  gain(g.RoundCapitalismTimes, 1);
  gain(g.ADDayTime, 1);
  completeDailyTask(g, DailyTask::watchAdvert);
}

bool heroNeedsAdvert(const GameDate& g) {
  const bool excused = g.ADDayTime >= 10 && g.ADDayTime < 30 && g.timebug == 0;
  return g.Set4 && g.ADAllow && g.done(Tech::精神之力) && !excused;
}

// Whole steps of five count: a mastery of 7 gives 11 minutes, and a negative one gives 10.
int huntMinutes(const GameDate& g) { return 10 + std::max(g.chakraBuff3[Mastery::猎杀勇者精通], 0) / 5; }

int soulsOfKill(const GameDate& g) {
  // Widened before the addition and the product, so neither overflows an int on the way to the
  // cap. 300 kills at mastery 4 bring 1500 souls; 50000 at mastery 2 would be 150000 and bring
  // 100000.
  return std::min(saturate(g.KillHero * (Wide{g.chakraBuff3[Mastery::猎杀勇者精通]} + 1)), mostSoulsOfKill);
}

std::string 猎杀勇者描述(const GameDate& g) {
  return cat("打倒了一名勇者，获得", soulsOfKill(g), "灵魂\n", extraDescription(g));
}

}  // namespace kelvoran
