/*
 * Plays through the game's own buttons with nothing given to it, to show that the world war, a
 * rebirth and a good part of the second round can be reached by ordinary play. Each visit spends
 * what there is and then lets two hours pass. The test repeats visits until the wanted research is
 * within reach or done, and fails with the steward's account of the standstill if 500 are not
 * enough.
 */
#include <gtest/gtest.h>

#include "core/buildings/buildings.h"
#include "core/main_controller.h"
#include "governance/artefacts.h"
#include "governance/miracle.h"
#include "governance/politics.h"
#include "governance/restart.h"
#include "playthrough/steward.h"
#include "realm/engineer.h"
#include "research/catalogue.h"

namespace kelvoran {
namespace {

constexpr int hour = 3'600;
/// Several times what a round takes.
constexpr int mostVisits = 500;

/// Never writes to the record. Looks in, spends what the realm has gathered, and goes away again.
class HonestPlayer : public testing::Test {
 protected:
  void visit() {
    steward.research();
    craftTheSand();
    build();
    buyPolicies();
    // What is left over would only spill.
    steward.invade(1);
    investTheRest();
    preach();
    steward.wait(1.1);
    player.away(2 * hour);
    steward.wait(0.6);
  }

  void build() {
    steward.open(ui().useMain.MainSelect);
    for (const Building building : all<Building>()) {
      steward.buyUp(ui().useBuildings.SwitchBuildButton(building).button, 3);
    }
  }

  /// A policy that eats more than the realm makes stops by itself, so none needs watching.
  void buyPolicies() {
    if (!steward.open(ui().useMain.PoliticsSelect)) return;
    for (const Policy policy : all<Policy>()) {
      if (g().Politics[policy].owned < 5) steward.buy(ui().usePolitics.policies[policy].button);
    }
  }

  void investTheRest() {
    if (!steward.open(ui().useMain.EngineerSelect)) return;
    for (const Project project : all<Project>()) {
      if (ui().useEngineer.projects[project].row.shown()) steward.invest(project);
    }
  }

  void preach() {
    if (!steward.open(ui().useMain.ReligionSelect)) return;
    steward.tap("贡献信仰(4)");
    steward.tap("传教(5)");
  }

  void craftTheSand() {
    if (g().level(Artefact::时之沙) > 0 || !steward.open(ui().useMain.MiracleSelect)) return;
    Miracle& crafting = ui().useMiracle;
    // A material is crafted only where the store falls short of the price. std::get throws if the
    // price names a currency that is not a material.
    for (const auto& [currency, amount] : priceOf(g(), Artefact::时之沙)) {
      if (held(g(), currency) < amount) steward.buy(crafting.materials[std::get<Material>(currency)].craft);
    }
    steward.buy(crafting.artefacts[Artefact::时之沙].raise);
  }

  // Const, so that a write to the record through it does not compile.
  const GameDate& g() { return steward.g(); }
  const Links& ui() { return steward.ui(); }

  Player player;
  Steward steward{player};
};

TEST_F(HonestPlayer, LosesTheWorldWarAndIsBornAgain) {
  steward.tap("buttonNewGame");
  steward.wait(0.1);
  steward.tameCreatures();

  for (int visits = 0; !canResearch(g(), Tech::世界大战); ++visits) {
    ASSERT_LT(visits, mostVisits) << steward.standstill();
    visit();
    // The game is closed every night.
    if (visits % 12 == 11) {
      steward.wait(5.1);
      player.relaunch(8 * hour);
      steward.tap("buttonContinue");
      steward.wait(0.6);
    }
  }

  steward.open(ui().useMain.TacticsSelect);
  steward.tap("世界大战");
  steward.tap("Restart世界大战");
  steward.tap(ui().useRestart.perks[Perk::穿越时空].button);
  steward.tap("确认重置");
  steward.beginNextRound();
  // The perk chosen at the restart is carried into the new round, while the research is gone.
  EXPECT_EQ(g().PlayRound, 2);
  EXPECT_EQ(g().perks[Perk::穿越时空], 1);
  EXPECT_FALSE(g().done(Tech::魔王城夺还));
  EXPECT_EQ(g().timebug, 0);

  steward.tameCreatures();
  for (int visits = 0; !g().done(Tech::议会); ++visits) {
    ASSERT_LT(visits, mostVisits) << steward.standstill();
    visit();
  }
}

}  // namespace
}  // namespace kelvoran
