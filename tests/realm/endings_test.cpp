/*
 * Runs one test for each ending: its conditions are set to just enough, each is broken alone to
 * see the refusal, and then the ending is chosen and looked up again in the next round. The
 * thresholds method lists the conditions that are single numbers, as references into the live
 * record, and meetTheOtherCondition deals with those that are not. The order is fixed, since a
 * chosen ending closes the round to further choices.
 */
#include <ostream>
#include <vector>

#include "support/play.h"

namespace kelvoran {

// Where a test's parameter is an ending, its listing names it.
void PrintTo(Ending ending, std::ostream* out) { *out << nameOf(ending); }

namespace {

/// The ending in words that a test's name may hold, which are letters and digits only.
const char* nameInTests(Ending ending) {
  switch (ending) {
    case Ending::弘扬魔族文化: return "SpreadDemonCulture";
    case Ending::给人类断网: return "CutHumansOffTheNet";
    case Ending::总之赶快结局: return "JustEndItQuickly";
    case Ending::用爆裂魔法解决: return "SettleItWithExplosionMagic";
    case Ending::魔族的生活比较重要: return "DemonLivesComeFirst";
    case Ending::强烈谴责人类: return "StronglyCondemnHumanity";
    case Ending::养殖人类: return "FarmHumans";
    case Ending::分一半世界给勇者: return "GiveTheHeroHalfTheWorld";
    case Ending::成立地球联邦: return "FoundAnEarthFederation";
  }
  // googletest accepts no empty name, so a new ending needs a case of its own above.
  return "";
}

/// A field at the value that just meets a condition, and the step that just misses it.
struct Threshold {
  // A reference into the fixture's record, so writing to it changes the game at once, and copies
  // of a Threshold still act on the same field.
  int& field;
  int enough;
  // Down by one suits a minimum. For a field that must not exceed its value, the step is 1
  // instead: NetLevel passes at 0 and fails at 1.
  int miss = -1;
};

class Endings : public Play, public testing::WithParamInterface<Ending> {
 protected:
  std::vector<Threshold> thresholds(Ending ending) {
    GameDate& r = g();
    switch (ending) {
      case Ending::弘扬魔族文化:
        return {{r.PoliticsEX[PolicyExtra::大型展会].owned, 2}, {r.level(Artefact::小薄本), 10}, {r.NetLevel, 30}};
      case Ending::给人类断网: return {{r.NetLevel, 0, 1}, {r.BabelLevel, 50}, {r.EndymionLevel, 50}};
      case Ending::总之赶快结局: return {};
      case Ending::用爆裂魔法解决: return {{r.PoliticsEX[PolicyExtra::钻研爆裂魔法].owned, 3}};
      case Ending::魔族的生活比较重要:
        return {{r.ExpDB[WishCounter::扩建许可], 9}, {r.ExpDB[WishCounter::自主建设], 5}, {r.perks[Perk::权力下放], 2}};
      case Ending::强烈谴责人类:
        // The research has to be missing for this ending, hence the upward step from 0 to 1.
        return {
            {r.PoliticsEX[PolicyExtra::圣母婊基金会].owned, 3}, {r.Calculate, 500}, {r.state(Tech::波粒二象性), 0, 1}};
      case Ending::养殖人类:
        return {{r.Politics[Policy::奴隶买卖].owned, 25},
                {r.MaAniLevel, 40},
                {r.GameConsoleLevel, 40},
                {r.SocialNetLevel, 40},
                {r.Committee300Level, 10},
                {r.level(Artefact::快乐水), 15}};
      case Ending::分一半世界给勇者:
        return {{r.MiracleA[Material::悖论命题], 1'000}, {r.EpicBLv[EpicStructure::黑暗会], 1}};
      case Ending::成立地球联邦: return {{r.EpicBLv[EpicStructure::穿梭站], 10}};
    }
    return {};
  }

  void expectRefusal() {
    player.tap(nameOf(GetParam()));
    EXPECT_EQ(player.message(), "条件未达成");
    EXPECT_FALSE(player.sees("EndOK"));
  }

  void meetTheOtherCondition(Ending ending) {
    // Relies on the order of the enum: endings after 总之赶快结局, other than 成立地球联邦, have nothing to
    // meet here. A new ending's place in the enum decides whether it takes part.
    if (ending > Ending::总之赶快结局 && ending != Ending::成立地球联邦) return;
    g().VStruth = 27;
    // Set only when this ending is itself under test, so the refusal that follows also shows that
    // having reached it before does not open it again.
    g().End[Ending::总之赶快结局] = ending == Ending::总之赶快结局;
    expectRefusal();
    g().VStruth = 28;
    g().DragonBallEnd = g().End[Ending::养殖人类] = true;
  }
};

TEST_P(Endings, IsRefusedJustShortOfItsConditionsReachedAtThemAndKeptForGood) {
  const Ending ending = GetParam();
  g().Invasion[Target::解放北美洲] = 1;
  openTab("TacticsSelect");
  player.tap("buttonTacticsEND");
  // Has to come before the thresholds are applied, or it would overwrite the 1,000 that one of
  // them sets. It also gives the chips a known count for the check further down.
  g().MiracleA.fill(1'001);
  const std::vector<Threshold> needed = thresholds(ending);
  for (const Threshold& each : needed) each.field = each.enough;
  meetTheOtherCondition(ending);
  // The other conditions stay met while one is off by a step, so each refusal can only come from
  // that one field. Restoring it keeps the next turn independent.
  for (const Threshold& each : needed) {
    each.field += each.miss;
    expectRefusal();
    each.field = each.enough;
  }

  player.tap(nameOf(ending));
  player.tap("EndOKButton");
  // The second confirmation must have no effect. One halving takes 1,001 chips to 500, rounded
  // down; a second would leave 250.
  player.press("EndOKButton");
  const std::string story = cat("GameEnd[", number(ending), "]");
  EXPECT_TRUE(player.sees(story));
  EXPECT_EQ(g().MiracleA[Material::芯片], ending == Ending::分一半世界给勇者 ? 500 : 1'001);
  player.tap("GameEnd[0]/Close");
  player.tap("ENDMenu/Close");
  player.wait(0.6);
  player.tap("buttonTacticsEND2");
  EXPECT_TRUE(player.sees("T2"));
  // The conditions may still hold, but an ending has been taken in this round, so choosing is
  // refused.
  expectRefusal();

  for (const char* name : {"Restart世界大战", "确认重置", "DoNewGame"}) player.press(name);
  player.wait(0.1);
  // The mark on the round is gone while the ending stays in the record, and its button in the list
  // opens the story again.
  EXPECT_FALSE(g().endedThisRound());
  player.press(cat("buttonEnd[", number(ending), "]"));
  EXPECT_TRUE(player.sees(story));
}

INSTANTIATE_TEST_SUITE_P(Each, Endings, testing::ValuesIn(all<Ending>().begin(), all<Ending>().end()),
                         [](const auto& run) { return nameInTests(run.param); });

}  // namespace
}  // namespace kelvoran
