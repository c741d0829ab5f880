/*
 * Watches the creatures that walk across the meadow and the speech that one of them utters now and
 * then. A creature shows while its building has a level and Set2 is on, and the tests set those
 * fields directly, then read place, mirroring and visibility from the controls after some time has
 * passed.
 */
#include "support/play.h"

namespace kelvoran {
namespace {

class Meadow : public Play {
 protected:
  float across(std::string_view creature) { return player.find(creature).layout().place.value_or(Place{}).x; }
};

TEST_F(Meadow, ACreatureComesOutWithItsBuildingAndStopsWithTheSetting) {
  g().GoblinLevel = 0;
  player.wait(0.1);
  EXPECT_FALSE(player.sees("Goblin"));

  // A hidden creature still has a place, so the start can be read before it comes out.
  const float start = across("Goblin");
  g().GoblinLevel = 1;
  player.wait(1);
  EXPECT_TRUE(player.sees("Goblin"));
  const float reached = across("Goblin");
  EXPECT_GT(reached, start);

  g().Set2 = false;
  player.wait(1);
  EXPECT_FALSE(player.sees("Goblin"));
  // Switched off, it keeps the place it had reached.
  EXPECT_EQ(across("Goblin"), reached);
}

TEST_F(Meadow, TheMouseRestsAtEachEndAndNeverOvershoots) {
  g().MouseLevel = 1;
  const float start = across("Mouse");
  player.wait(2.9);
  EXPECT_EQ(across("Mouse"), start);

  // One frame of a minute is far longer than the crossing, so a step that is not held at the edge
  // would land beyond 1.
  player.game().frame(60);
  const float end = across("Mouse");
  EXPECT_LE(end, 1);
  player.wait(2.9);
  EXPECT_EQ(across("Mouse"), end);
  EXPECT_TRUE(player.find("Mouse").layout().mirrored);
  // The rest lasts about three seconds: at 2.9 the mouse is still at the end, at 3.4 it is on its
  // way back.
  player.wait(0.5);
  EXPECT_LT(across("Mouse"), end);
}

TEST_F(Meadow, EachCreatureTurnsToFaceItsWayAtEitherEnd) {
  struct Case {
    const char* creature;
    int GameDate::* level;
    bool mirrored;
  };
  // After one turn each: the crow and the doll at the start, the others at the end.
  const Case cases[] = {{"Goblin", &GameDate::GoblinLevel, true},
                        {"Cerberus", &GameDate::CerberusLevel, true},
                        {"Dragon", &GameDate::DragonRavineLevel, false},
                        {"Crow", &GameDate::CrowLevel, true},
                        {"Doll", &GameDate::DollLevel, true}};
  for (const Case& each : cases) g().*each.level = 1;
  player.wait(12);
  for (const Case& each : cases)
    EXPECT_EQ(player.find(each.creature).layout().mirrored, each.mirrored) << each.creature;
}

TEST_F(Meadow, SomebodySpeaksForFiveSecondsInEveryFifteen) {
  g().SlmLevel = 1;
  // The waits add up: silent at 14.9, speaking at 15.1 and 19.8, silent at 20.2, speaking again at
  // 30.2.
  for (const auto& [seconds, speaking] : {std::pair{14.9, false}, {0.2, true}, {4.7, true}, {0.4, false}, {10, true}}) {
    player.wait(seconds);
    EXPECT_EQ(player.sees("T"), speaking);
  }
  g().Set2 = false;
  player.wait(15);
  EXPECT_FALSE(player.sees("T"));
}

TEST(EmptyMeadow, NobodySpeaksUntilACreatureIsOut) {
  // A new game: the lesson speaks, and no creature is out yet.
  Player player;
  player.tap("buttonNewGame");
  player.wait(0.1);
  ASSERT_TRUE(player.sees("TeachMenu"));
  // Forty seconds take in two full rounds of fifteen, so a line spoken with nobody out would be
  // seen.
  for (int waited = 0; waited < 8; ++waited) {
    player.wait(5);
    EXPECT_FALSE(player.sees("T"));
  }
  player.record().SlmLevel = 1;
  // Had the rounds run on regardless, this moment, about 55 seconds in, would fall into the pause
  // between 50 and 60.
  player.wait(15.1);
  EXPECT_TRUE(player.sees("T"));
}

}  // namespace
}  // namespace kelvoran
