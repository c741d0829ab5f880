/*
 * Loads ready-made late, early and middle records and checks that each holds the progress it
 * stands for.
 */
#include "drive/records.h"

#include <gtest/gtest.h>

#include "drive/player.h"
#include "research/campaign.h"

namespace kelvoran {
namespace {

TEST(SampleRecords, TheLateRealmHasEverythingAndRuns) {
  Player player;
  // Here g refers to the player's own record, not a copy, so the later checks see what the running
  // game made of it.
  GameDate& g = player.record() = lateRecord();
  player.tap("buttonNewGame");
  player.wait(1.1);

  for (const Tech tech : all<Tech>()) EXPECT_TRUE(g.done(tech) || tech == Tech::使用时之沙) << nameOf(tech);
  EXPECT_EQ(g.VSNo, duelCount);
  EXPECT_GT(g.ElectricPower, 0);
  EXPECT_GT(g.Calculate, 0);
}

TEST(SampleRecords, TheEarlierRealmsStopWhereTheySay) {
  const GameDate early = earlyRecord();
  EXPECT_TRUE(early.done(Tech::魔王城夺还));
  EXPECT_FALSE(early.done(Tech::工程师));

  const GameDate middle = middleRecord();
  EXPECT_EQ(middle.state(Tech::探索次元), 0);
}

}  // namespace
}  // namespace kelvoran
