/*
 * Checks how achievements are awarded, counted and explained, and how the memory tab sums up the
 * record. Some achievements are noticed while the game runs and others only when the tab is
 * opened, so the tests differ in whether they wait or visit. Texts are compared word for word
 * where they carry a computed figure.
 */
#include "governance/achievements.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using Memories = Play;

TEST_F(Memories, AnAchievementIsAnnouncedOnceAndCounted) {
  g().state(Tech::侵攻) = 1;
  player.wait(0.6);
  EXPECT_TRUE(player.sees("AchievementPanel"));
  EXPECT_EQ(player.text("AchievementTxt"), "获得成就 【作战开始】");
  EXPECT_EQ(player.text("AchievementNumTxt"), "成就 （1/60）");
  // The notice has to go away by itself, without a tap.
  player.wait(4);
  EXPECT_FALSE(player.sees("AchievementPanel"));
}

TEST_F(Memories, SomeAchievementsWaitForAVisit) {
  // Ten hours in seconds. The wait alone must award nothing, although the conditions are already
  // met.
  g().GameTime = 36'000;
  g().CapitalismTimes = 19;
  for (const Trial trial : all<Trial>()) g().ChallengeFinish[trial] = trial >= Trial::浪费 ? 1 : 0;
  player.wait(0.6);
  EXPECT_EQ(achievementCount(g()), 0);

  openTab("MemorySelect");
  EXPECT_TRUE(g().achieved(Achievement::游戏时间10) && g().achieved(Achievement::谢谢观看));
  EXPECT_EQ(achievementCount(g()), 2) << "命运暴走 is not one of the ten challenges";
  // The tab is opened again because a challenge finished after the last visit is noticed only on
  // the next one.
  g().ChallengeFinish[Trial::党争] = 1;
  openTab("MemorySelect");
  EXPECT_EQ(player.scheme("buttonMemory2_16"), Scheme::white);
}

TEST_F(Memories, EveryAchievementIsExplainedAndSoIsTheBonusOfTheirCount) {
  openTab("MemorySelect");
  for (const Achievement achievement : all<Achievement>()) {
    player.tap(cat("MemoryMenu/", nameOf(achievement)));
    EXPECT_NE(player.message(), "error") << nameOf(achievement);
  }
  player.tap("成就数");
  EXPECT_EQ(player.message(), "目前成就数量没有增益效果");

  g().PlayRound = 2;
  // Five achievements give 25%, each one from the sixth to the twentieth adds 3%, and each one
  // after that adds 1%: 25 + 15 × 3 = 70, then 70 + 40 = 110. Flags are only ever added here, so
  // the counts must ascend.
  for (const auto& [count, bonus] : {std::pair{5U, 25}, {6U, 28}, {20U, 70}, {21U, 71}, {60U, 110}}) {
    for (const Achievement achievement : all<Achievement>().first(count)) g().achieved(achievement) = true;
    player.tap("成就数");
    EXPECT_TRUE(player.message().ends_with(cat("目前为+", bonus, "%"))) << player.message();
  }
}

TEST_F(Memories, TheClockRunsAndTheSummaryListsWhatIsHeld) {
  g().GameTime = 3'724;
  g().SExp = 3;
  g().perks[Perk::节约] = 9;
  g().SExpLv[Skill::适应性] = 2;
  g().SExpLv[Skill::超越超越] = 5;
  // One second passes in this wait, so 3,724 becomes 3,725 seconds, which is 1 hour, 2 minutes and
  // 5 seconds.
  player.wait(1.1);
  openTab("MemorySelect");
  EXPECT_EQ(player.text("DateTxt1"), "游戏总时间：1小时2分5秒");
  EXPECT_FALSE(player.sees("ExpDate0") || player.sees("SExpDateP")) << "nothing is left over in the first round";
  EXPECT_EQ(player.text("SExpDateTxt[3]"), "超·适应性");

  player.tap("节约");
  EXPECT_NE(player.message().find("变为1.19，无上限建筑成本系数变为1.1，"), std::string::npos) << player.message();
  player.tap("超越超越");
  EXPECT_TRUE(player.message().starts_with("可以超越【禁止套娃】"));
}

TEST_F(Memories, TheGalleryShowsOnlyTheEndingsReached) {
  g().End[Ending::给人类断网] = true;
  openTab("MemorySelect");
  // An ending not reached hides its title, and tapping it gives a notice in place of the ending.
  EXPECT_EQ(player.text("buttonEnd[1]"), "？？？");
  EXPECT_EQ(player.text("buttonEnd[2]"), "该页无法显示");
  player.tap("buttonEnd[1]");
  EXPECT_EQ(player.message(), "未达成该结局");
}

}  // namespace
}  // namespace kelvoran
