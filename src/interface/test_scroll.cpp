#include "interface/test_scroll.h"

#include "core/state/game_date.h"
#include "governance/memory.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace kelvoran {
namespace {

/// The share of its way that a tip crosses in a second, however long it is.
constexpr float pace = 0.05F;

}  // namespace

void TestScroll::start() { GetScroll(openingTip); }

void TestScroll::update(float seconds) {
  float crossed = ScrollMSGTxt.value();
  if (crossed > 1) {
    crossed = 0;
    GetScroll(0);
  }
  ScrollMSGTxt.setValue(crossed + pace * seconds);
}

void TestScroll::GetScroll(int number) {
  // Any number that names no tip asks for one at random.
  if (number < 1 || number > tipCount) number = platform.random.range(1, tipCount + 1);
  const Tip next = tip(gameDate, number);
  ScrollMSGTxt.setText(next.text);
  prize_ = next.prize;
}

void TestScroll::tapped() {
  GameDate& g = gameDate;
  if (prize_ == Tip::Prize::tickerAchievement && g.done(Tech::魔王城夺还)) useMemory.award(Achievement::滚动条);
  if (prize_ == Tip::Prize::advertAchievements && g.achieved(Achievement::游戏时间50) &&
      !g.achieved(Achievement::感谢支持)) {
    g.achieved(Achievement::谢谢观看) = true;
    g.achieved(Achievement::加速) = true;
    useMemory.award(Achievement::感谢支持);
  }
}

}  // namespace kelvoran
