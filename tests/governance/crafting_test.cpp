/*
 * Crafts materials, artefacts and the blade through the buttons of one tab and compares the record
 * with what the screen promises. The price tests read the help text first, buy once, and work out
 * the true price from what has left the stock, so text and rules cannot drift apart. Changes
 * written straight into the record are followed by a wait where a test needs the screen to catch
 * up.
 */
#include "core/state/numbers.h"
#include "governance/artefacts.h"
#include "governance/materials.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Crafting : public Play {
 protected:
  Crafting() { openTab("MiracleSelect"); }

  std::string explanationOf(std::string_view item) {
    player.press(cat("MiracleMenu/", item, "help"));
    return player.message();
  }
};

TEST_F(Crafting, TheBatchDecidesHowMuchOfTheResourceIsUsed) {
  // One piece takes 100,000 wood. AutoSet1 makes one however much is held, AutoSet2 spends up to
  // half but still makes one when only one can be paid, and AutoSet3 spends all it can: 399,999
  // gives one with AutoSet2, 400,000 gives two, and 250,000 gives two with AutoSet3.
  const struct {
    const char* batch;
    int wood;
    int made;
  } cases[] = {
      {"AutoSet1", 1'000'000, 1}, {"AutoSet1", 99'999, 0},  {"AutoSet2", 100'000, 1}, {"AutoSet2", 399'999, 1},
      {"AutoSet2", 400'000, 2},   {"AutoSet3", 250'000, 2}, {"AutoSet3", 99'999, 0},
  };
  for (const auto& [batch, held, made] : cases) {
    g().stock[wood] = held;
    g().MiracleA[Material::千年古木] = 0;
    player.tap(batch);
    player.tap("千年古木");
    EXPECT_EQ(player.text("buttonMiracleNumA1"), cat("持有 ", made)) << batch << " " << held;
    EXPECT_EQ(g().stock[wood], held - made * 100'000);
  }

  // Enough wood for one piece, but the count held is already past two billion, so the tap must
  // take nothing.
  g().stock[wood] = 100'000;
  g().MiracleA[Material::千年古木] = 2'000'000'001;
  player.tap("千年古木");
  EXPECT_EQ(g().stock[wood], 100'000);
}

TEST_F(Crafting, AMaterialFromAnEarlierRoundIsListedButNeedsItsResearchAgain) {
  EXPECT_FALSE(player.sees("buttonMiracleA20"));
  g().MiracleA[Material::悖论命题] = 3;
  player.wait(0.6);
  EXPECT_TRUE(player.sees("buttonMiracleA20"));
  EXPECT_FALSE(player.canTap("悖论命题"));
  // The overlay lists the first material always, and any other that is held.
  for (const Material material : all<Material>()) {
    const bool listed = material == Material::千年古木 || material == Material::悖论命题;
    EXPECT_EQ(player.find(cat("MiracleNum", nameOf(material))).parent()->visible(), listed) << nameOf(material);
  }
  EXPECT_EQ(player.text("MiracleNum悖论命题"), "3");

  // Holding the material only lists it. Its switch is tried once the research is done, and the
  // choice lands in the first MiracleAuto2 entry.
  g().state(Tech::唯心主义) = 1;
  player.wait(0.6);
  player.tap("SwitchMiracleA(203)");
  EXPECT_TRUE(g().MiracleAuto2[0]);
}

TEST_F(Crafting, EveryMaterialCostsWhatItsTopicSays) {
  for (const Material material : all<Material>()) {
    const Resource resource = recipeOf(material).resource;
    const std::string topic = explanationOf(nameOf(material));
    g().stock[resource] = 900'000;
    player.press(cat("buttonMiracleDoA", number(material)));
    EXPECT_EQ(g().MiracleA[material], 1);
    // The batch is left as the tab opens it and makes one piece, so the missing stock is the price
    // of one, which must stand in the text directly before the resource's name.
    EXPECT_NE(topic.find(cat(ShowNum(900'000 - g().stock[resource]), nameOf(resource))), topic.npos) << topic;
  }
}

TEST_F(Crafting, EveryArtefactCostsWhatItsTopicSays) {
  g().perks[Perk::精工] = 10;
  g().PlayRound = 150;
  g().MiracleB28Times = 3;
  for (const Artefact artefact : all<Artefact>()) {
    // One below the cap leaves room for exactly one purchase, and the help text is read at that
    // same level, before the price can change.
    const int level = g().level(artefact) = capOf(g(), artefact) - 1;
    const std::string topic = explanationOf(nameOf(artefact));
    g().MiracleA.fill(1'000);
    player.press(cat("SwitchMiracleB(", number(artefact), "2)"));
    EXPECT_EQ(g().level(artefact), level + 1) << topic;

    // The price comes before this word. Cutting there keeps a material that is only mentioned in
    // the effect from counting as part of the price.
    const std::string asked = topic.substr(0, topic.find("制作"));
    for (const Material material : all<Material>()) {
      const int paid = 1'000 - g().MiracleA[material];
      // This works both ways: a material that was paid must be named, and one that is named must
      // have been paid.
      EXPECT_EQ(asked.find(nameOf(material)) != asked.npos, paid > 0) << nameOf(material) << " in " << topic;
      EXPECT_TRUE(paid == 0 || asked.find(cat(paid)) != asked.npos) << paid << " in " << topic;
    }
  }
}

TEST_F(Crafting, LevelsFromTwentyFiveTakeAGrimoireButForTheFizzyDrink) {
  g().perks[Perk::精工] = 10;
  g().chakraBuff3[Mastery::宝具操作精通] = 14;
  g().ChallengeFinish[Trial::强敌] = g().ChallengeFinish[Trial::无魔神论] = 1;
  g().level(Artefact::世界树之杖) = 20;
  // Both start at 25 with no grimoire set. 异界火种 is refused for lack of one, while 快乐水 rises to 26
  // without it.
  g().level(Artefact::异界火种) = g().level(Artefact::快乐水) = 25;
  g().MiracleA.fill(1'000);
  player.wait(0.6);
  EXPECT_EQ(player.text("buttonMiracleLvB1"), "lv20/20");
  EXPECT_EQ(player.text("buttonMiracleLvB16"), "lv25/26");
  EXPECT_EQ(player.scheme("异界火种"), Scheme::red);
  EXPECT_TRUE(explanationOf("异界火种").starts_with("需要520精炼油<color='blue'>、1魔典</color>制作"));

  for (const char* artefact : {"世界树之杖", "异界火种", "快乐水"}) player.tap(artefact);
  EXPECT_EQ(g().level(Artefact::世界树之杖), 20);
  // A refused purchase takes nothing, not even the 520 oil that could have been paid.
  EXPECT_EQ(g().MiracleA[Material::精炼油], 1'000);
  EXPECT_EQ(g().level(Artefact::快乐水), 26);

  g().MaCode = 1;
  player.tap("异界火种");
  EXPECT_EQ(g().level(Artefact::异界火种), 26);
  EXPECT_EQ(g().MaCode, 0);
}

TEST_F(Crafting, TheBladeIsForgedStepByStepToItsLastRank) {
  openTab("MemorySelect");
  player.tap("屠人宝刀");
  openTab("MiracleSelect");
  EXPECT_EQ(player.text("KnifeName"), "生锈的屠人宝刀");
  EXPECT_FALSE(player.canTap("KnifeDo"));

  g().KnifeLv = 1;
  player.wait(0.6);
  player.tap("KnifeDo");
  player.tap("KnifeStep[0]");
  EXPECT_EQ(player.message(), "材料不足");

  g().stock.fill(3'000'000);
  g().MiracleA.fill(9'999);
  g().EpicANum.fill(100);
  g().level(Artefact::快乐水) = g().level(Artefact::金坷垃) = 27;
  g().Exp = 100;
  g().SExp = 3;
  g().MaCode = 5;
  // Each step is used twice, and the second time must be free: Exp falls from 100 to 50 and no
  // further. The nineteen steps lift the blade from rank 1 to 8.
  for (int step = 0; step <= 18; ++step) {
    player.tap(cat("KnifeStep[", step, "]"));
    player.press(cat("KnifeStep[", step, "]"));
  }
  EXPECT_EQ(g().KnifeLv, 8);
  EXPECT_EQ(g().level(Artefact::快乐水), 0);
  EXPECT_EQ(g().level(Artefact::金坷垃), 7);
  EXPECT_EQ(g().Exp, 50) << "a step that is paid takes nothing more";
  EXPECT_EQ(g().SExp + g().MaCode + g().stock[chakra], 0);
}

}  // namespace
}  // namespace kelvoran
