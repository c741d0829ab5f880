/*
 * Turns a tap into resources or production ticks and measures how hard the player has been
 * tapping. GetPowerTime links the parts: update adds frame time, watchForOverload reads it as the
 * pause since the last tap that was worth a tick, and gather resets it. The pause must therefore
 * be read before gather runs. During overload taps lengthen the penalty, and recover counts it
 * down.
 */
#include "core/economy/gathering.h"

#include <algorithm>
#include <utility>

#include "core/economy/tap_gain.h"
#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "governance/memory.h"

namespace kelvoran {
namespace {

constexpr int mostQuickTaps = 1'000;
constexpr float longestQuickTapping = 600;
constexpr int firstOverload = 5;
constexpr int longestOverload = 120;

/// A spell of so much mana reveals 爆裂的精髓.
constexpr int revealingSpell = 1'000'000;

constexpr std::pair<int, Achievement> tapAchievements[] = {
    {100, Achievement::积蓄力量X100},
    {1'000, Achievement::积蓄力量X1000},
    {10'000, Achievement::积蓄力量X10000},
};

}  // namespace

Gathering::Gathering(const Links& links) : Links(links) { ODMSG.hide(); }

void Gathering::积蓄力量() {
  useMain.holdAutomation();
  if ((gameDate.Work996 >= 1 && gameDate.done(Tech::修复王座)) || tappingForbidden(gameDate)) return;

  const bool counted = gameDate.done(Tech::魔王城夺还);
  // A tap that starts the overload also falls into the next block, so the first message shows 6
  // rather than 5; later taps add one each, up to 120.
  if (counted && !overloaded()) watchForOverload();
  if (overloaded()) {
    setOverload(std::min(GetPowerOD + 1, longestOverload));
    ODMSG.show();
  }

  if (gather() && counted) {
    gain(gameDate.GetPowerTimes, 1);
    gain(gameDate.GetPowerTimesRound, 1);
  }
  gameDate.AIPower = 0;
  for (const auto& [taps, achievement] : tapAchievements) {
    if (gameDate.GetPowerTimes >= taps) useMemory.award(achievement);
  }
}

void Gathering::ClickDate() {
  if (gameDate.Set1) 积蓄力量();
}

void Gathering::Check玛丹特() {
  MDTMSG.write("玛丹特将消耗全部的魔力\n", gameDate.done(Tech::爆裂的精髓) ? "转化为等值的战力" : "每3魔力转化为1战力",
               "\n即使战力已达到上限\n依然会消耗全部魔力");
}

void Gathering::use玛丹特() {
  // Mana is emptied before the payout, and the division drops the remainder: 1,000 mana without
  // 爆裂的精髓 gives 333 power.
  const int spent = std::exchange(gameDate.stock[mana], 0);
  gain(gameDate.stock[power], gameDate.done(Tech::爆裂的精髓) ? spent : spent / 3);
  if (spent >= revealingSpell) gameDate.reveal(Tech::爆裂的精髓);
}

void Gathering::recover(int ticks) { setOverload(std::max(GetPowerOD - ticks, 0)); }

void Gathering::watchForOverload() {
  const float pause = GetPowerTime;
  if (pause < 2 && gameDate.CapitalismPower <= 0) {
    GetPowerAllTime += pause;
    ++GetPowerCheck;
  }

  // The longer the rest, the more is forgiven.
  if (pause > 30) {
    GetPowerAllTime = 0;
    GetPowerCheck = 0;
  } else if (pause > 10) {
    // A pause of 12 seconds turns 450 seconds and 700 taps into 150 and 200; the floor at zero
    // keeps a rest from building up credit.
    GetPowerAllTime = std::max(GetPowerAllTime - 300, 0.0F);
    GetPowerCheck = std::max(GetPowerCheck - 500, 0);
  } else if (pause > 5) {
    GetPowerCheck = std::max(GetPowerCheck - 200, 0);
  }

  if (GetPowerCheck >= mostQuickTaps || GetPowerAllTime >= longestQuickTapping) {
    GetPowerOD = firstOverload;
    GetPowerAllTime = 0;
  }
}

void Gathering::setOverload(int ticks) {
  GetPowerOD = ticks;
  ODMSG.write("积蓄力量过度\n处于力量失控状态\n", ticks, "秒内无法积蓄力量\n如果继续使用会增加此数值");
}

bool Gathering::gather() {
  const TapGain tap = tapGain(gameDate, overloaded());
  if (tap.ticks == 0) {
    gain(gameDate.stock[mana], tap.points);
    gain(gameDate.stock[power], tap.points);
    gain(gameDate.stock[science], tap.science);
    gain(gameDate.stock[culture], tap.culture);
    return true;
  }
  // Taps worth ticks are limited to one per 0.2 seconds, or 0.1 with CapitalismPower. A refused
  // tap leaves GetPowerTime running, though watchForOverload has already counted it.
  if (GetPowerTime < (gameDate.CapitalismPower >= 1 ? 0.1F : 0.2F)) return false;
  useMain.production.Grow(tap.ticks);
  GetPowerTime = 0;
  return true;
}

}  // namespace kelvoran
