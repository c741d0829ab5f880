/*
 * Checks what a tap on the gathering button brings, when it brings nothing, and the spell that
 * spends the mana. The fixture empties the mana before each tap, so a result is the gain of that
 * tap alone.
 */
#include "support/play.h"

namespace kelvoran {
namespace {

class Tapping : public Play {
 protected:
  /// The mana that one tap brings.
  int tap() {
    g().stock[mana] = 0;
    button_.tap();
    return g().stock[mana];
  }

  std::string promise() {
    player.press("积蓄力量help");
    return player.message();
  }

 private:
  Control& button_ = player.find("积蓄力量");
};

TEST_F(Tapping, ResearchRaisesThePointsAndTheHelpPromisesTheSame) {
  EXPECT_EQ(tap(), 1);
  for (const auto& [tech, points] : {std::pair{Tech::武器, 5}, {Tech::铁制武器, 30}, {Tech::修复王座, 50}}) {
    g().state(tech) = 1;
    EXPECT_EQ(tap(), points);
    EXPECT_TRUE(promise().starts_with(cat("每次点击+", points, "魔力、战力和科学")));
  }
  // Only mana is emptied between taps, so this is the culture of all four taps together.
  EXPECT_EQ(g().stock[culture], 5);
}

TEST_F(Tapping, LaterATapIsWorthTicksButOnlyFiveTimesASecond) {
  g().EndymionLevel = 100;
  g().state(Tech::修复王座) = 1;
  g().perks[Perk::三段变身] = 5;
  player.wait(0.25);
  EXPECT_EQ(tap(), 100);
  EXPECT_TRUE(promise().starts_with("获得1秒的生产"));

  g().state(Tech::龙语) = 1;
  g().ThreeChanges[Form::第一形态] = 3;
  // 0.15 seconds is under the usual gap of 0.2 but over the boosted gap of 0.1. The refused tap
  // must not restart the gap, since the next one pays with no wait between.
  player.wait(0.15);
  EXPECT_EQ(tap(), 0);
  g().CapitalismPower = 10;
  EXPECT_EQ(tap(), 400) << "twice as often with the boost";
}

TEST_F(Tapping, AThousandQuickTapsOverloadUntilThePlayerRests) {
  g().state(Tech::魔王城夺还) = 1;
  // The loop makes 999 taps, the most that pass without an overload.
  for (int taps = 1; taps < 1'000; ++taps) tap();
  EXPECT_FALSE(player.sees("ODMSG"));

  tap();
  tap();
  EXPECT_TRUE(player.text("ODMSG").starts_with("积蓄力量过度\n处于力量失控状态\n7秒"));
  EXPECT_TRUE(g().achieved(Achievement::积蓄力量X1000));
  player.wait(7.5);
  tap();
  EXPECT_FALSE(player.sees("ODMSG"));
}

TEST_F(Tapping, OvertimeAndTheChallengeForbidIt) {
  g().state(Tech::修复王座) = 1;
  g().Work996 = 1;
  EXPECT_EQ(tap(), 0);

  g().Work996 = 0;
  g().Challenge[Trial::工作你就输了] = 1;
  // The challenge cuts the tap from 50 points to 1, and the milestone then takes that away too.
  EXPECT_EQ(tap(), 1);
  g().state(Tech::魔王城夺还) = 1;
  EXPECT_EQ(tap(), 0);
}

TEST_F(Tapping, TheResourceRowsGatherWhileTheSettingIsOn) {
  player.tap("ClickDate");
  g().Set1 = false;
  player.tap("ClickDate");
  // One mana after two taps: the first gathered, and the second, with the setting off, did not.
  EXPECT_EQ(g().stock[mana], 1);
}

TEST_F(Tapping, TheSpellTurnsAllManaIntoPowerAndAMillionTeachesItsEssence) {
  const auto cast = [this](int spent) {
    g().stock[mana] = spent;
    g().stock[power] = 0;
    player.press("bottonMadant");
    player.tap("use玛丹特");
    EXPECT_EQ(g().stock[mana], 0);
    return g().stock[power];
  };
  // A third of the mana becomes power. Once the essence is learnt the rate is one for one, so 900
  // gives 900.
  EXPECT_EQ(cast(999'999), 333'333);
  EXPECT_EQ(g().state(Tech::爆裂的精髓), -1);
  cast(1'000'000);
  EXPECT_EQ(g().state(Tech::爆裂的精髓), 0);
  g().state(Tech::爆裂的精髓) = 1;
  EXPECT_EQ(cast(900), 900);
}

}  // namespace
}  // namespace kelvoran
