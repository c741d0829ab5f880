/*
 * Summons the dragon with either set of balls and checks what each wish grants, refuses or
 * explains. The fixture opens the tab, summon() fills the chosen set to seven and brings up the
 * menu, and a granted wish empties the set, so each new wish needs a new summons. A refused wish
 * leaves the balls where they were. Removing the suite takes a longer series of steps, which a
 * helper walks up to the final options.
 */
#include "realm/wishes.h"

#include <algorithm>
#include <set>

#include "core/economy/dragon_balls.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Wishes : public Play {
 protected:
  Wishes() {
    g().state(Tech::纳美克星宝物) = 1;
    openTab("OverlordSelect");
  }

  void summon(int kind) {
    // DBType selects the kind in use, and the conditional below picks the matching counter as the
    // target of the assignment, so only that set is filled.
    g().DBType = kind;
    (kind == earthBalls ? g().DragonBall : g().NDB) = 7;
    player.press("OverlordSelect");
    player.tap("召唤神龙");
  }

  void reachTheUninstallOptions() {
    g().Safer = 1;
    summon(earthBalls);
    player.tap("卸载魔王安全卫士");
    player.tap("卸载魔王安全卫士(1)");
    std::string reason;
    // Forty-nine characters are one too few, although each 卡 takes three bytes in UTF-8: the limit
    // of 50 counts characters, and the added ！ completes it.
    for (int count = 0; count < 49; ++count) reason += "卡";
    player.enter(reason, "SaferInput");
    player.tap("卸载魔王安全卫士(2)");
    EXPECT_EQ(player.message(), "卸载理由不足50字");
    player.enter(reason + "！", "SaferInput");
    player.tap("卸载魔王安全卫士(2)");
  }
};

TEST_F(Wishes, TheChainsLeadThroughEveryWishAndRunOut) {
  g().perks[Perk::神学理论] = g().perks[Perk::环境适应] = 1;
  std::set<std::string_view> made;
  for (const int kind : {earthBalls, namekBalls}) {
    const auto wishes = wishesOf(kind);
    const auto open = [this](const Wish& wish) { return wish.refusal.empty() && isOffered(g(), wish); };
    // The search starts from the front again after each wish, because granting one can open or
    // close others. Wishes with a refusal of their own are passed over.
    for (auto wish = std::ranges::find_if(wishes, open); wish != wishes.end();
         wish = std::ranges::find_if(wishes, open)) {
      summon(kind);
      player.tap(wish->name);
      ASSERT_EQ(ballsHeld(g()), 0) << wish->name;
      // Stops the test if a wish stays on offer for ever; a full run makes 52.
      ASSERT_LT(g().DragonBallTimes, 60);
      made.insert(wish->name);
    }
  }
  EXPECT_EQ(made.size(), 41U);
  EXPECT_EQ(g().ExpDB.elements, (std::array{3, 3, 1, 2, 3, 8, 3, 3, 3, 3, 7, 8}));
  EXPECT_EQ(g().DragonBallTimes, 37 + 15);
  EXPECT_EQ(g().Exp, 1);
}

TEST_F(Wishes, NothingIsGrantedOrSaidWithoutBallsOrPastALimit) {
  g().DragonBall = 6;
  player.press("召唤神龙");
  EXPECT_FALSE(player.sees("DragonBallMenu"));
  // Pressing the wish directly, with the menu still shut, must grant nothing for six balls.
  player.press("想要变强");
  EXPECT_EQ(g().Exp, 0);

  g().DragonBall = 7;
  g().ExpDB[WishCounter::宝具上限] = 3;
  player.press("DragonBallMenu/提升宝具上限");
  EXPECT_EQ(g().DragonBall, 7);
  EXPECT_EQ(player.message(), "");
}

TEST_F(Wishes, TheDailyOnesExplainARefusalAndCostNoAdvert) {
  g().NDBDayTime = 9;
  summon(namekBalls);
  player.tap("重置众议院任务");
  EXPECT_EQ(player.message(), "众议院日常已经是未完成状态");
  // The refusal left the balls and the menu in place, so this wish needs no new summons. With the
  // counter at 9 it is the tenth of the day and still granted; the next one is not.
  player.tap("想要稀有资源");
  EXPECT_EQ(player.message(), "你的愿望已经实现了，再见！\n\n已获得查克拉、荣誉、光子、哲学");
  EXPECT_EQ(g().ADDayTime, 0);
  EXPECT_TRUE(g().Set3);

  summon(namekBalls);
  player.tap("想要稀有资源");
  EXPECT_EQ(player.message(), "这个效果一天最多发动10次，目前已上限");
  EXPECT_EQ(g().NDB, 7);
}

TEST_F(Wishes, TheSuiteGoesOnlyWhenEveryBoxIsRight) {
  reachTheUninstallOptions();
  player.tap("SaferToggle[0]");
  player.tap("卸载魔王安全卫士(3)");
  EXPECT_TRUE(player.message().starts_with("魔王安全卫士已升级"));
  EXPECT_EQ(g().DragonBall, 0);

  reachTheUninstallOptions();
  player.tap("SaferToggle[2]");
  player.tap("卸载魔王安全卫士(3)");
  EXPECT_TRUE(player.message().starts_with("卸载已取消"));
  EXPECT_EQ(g().Safer, 1);

  reachTheUninstallOptions();
  for (const char* control :
       {"SaferToggle[0]", "SaferToggle[2]", "卸载魔王安全卫士(3)", "SaferToggle[4]", "卸载魔王安全卫士(4)"}) {
    player.tap(control);
  }
  EXPECT_EQ(g().Safer, 0);
  EXPECT_TRUE(g().achieved(Achievement::什么破软件));
  // None of the three attempts counts as a wish, not even the first, which used up the balls.
  EXPECT_EQ(g().DragonBallTimes, 0);
}

TEST_F(Wishes, TheBallsTopicGivesTheChanceAndLeadsToTheListOfWishes) {
  const auto chanceIs = [this](std::string_view percent) {
    player.tap("龙珠");
    EXPECT_NE(player.message().find(cat("每次生产", percent, "%")), std::string::npos) << player.message();
  };
  g().Calculate = 1;
  g().Politics[Policy::寻找龙珠].inUse = 10;
  g().UseElectric[Consumer::雷达].inUse = 12;
  g().GPSLevel = 4;
  chanceIs("0.1011");
  g().DBType = namekBalls;
  chanceIs("0.0404");
  // A long history of wishes presses the chance down to 0.0001 but not to zero.
  g().DragonBallTimes = 2'800;
  chanceIs("0.0001");

  player.tap("LinkButton1");
  player.tap("SwitchHelp(想要色色的书help)");
  EXPECT_EQ(player.message(), "奇迹宝具.小薄本等级上限+1");
}

}  // namespace
}  // namespace kelvoran
