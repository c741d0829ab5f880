/*
 * Checks the buildings of the overlord tab, comparing price, topic and purchase for every facility
 * and then covering particular caps and unlocks. Tests set research, projects and materials before
 * opening the tab, because opening it works out caps, colours and visibility and even lowers a
 * stored level that is too high. The price table bypasses the tab and asks facilityCost on a bare
 * GameDate.
 */
#include "realm/facilities.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using OverlordTab = Play;

TEST_F(OverlordTab, EveryBuildingChargesWhatItsTopicHasJustShown) {
  g().techs.fill(1);
  g().End.fill(true);
  g().Engineer.fill({.level = 10});
  g().EpicBLv.fill(10);
  g().Politics[Policy::奴隶买卖].owned = g().UseElectric[Consumer::反重力实验室].owned = 10;
  g().ReligionLevel = g().HospitalLevel = g().SchoolLevel = 10;
  for (const Facility facility : all<Facility>()) g().level(facility) = 3;
  openTab("OverlordSelect");

  for (const Facility facility : all<Facility>()) {
    SCOPED_TRACE(nameOf(facility));
    constexpr int plenty = 5'000'000;
    const Price price = facilityPrice(g(), facility);
    // held gives access to the stored amount itself, so each currency of the price is topped up
    // here and read again after the purchase. The price has to be taken first, as the purchase
    // raises the level.
    for (const Cost& cost : price) held(g(), cost.currency) = plenty;
    player.tap(cat(titleOf(facility), "help"));
    const std::string shown = player.message();
    ASSERT_TRUE(shown.starts_with("需要")) << shown;
    player.tap(titleOf(facility));
    EXPECT_EQ(g().level(facility), 4);
    for (const Cost& cost : price) {
      // Each currency's payment has to match the one amount that opens the topic, so a facility
      // with several currencies must take the same number of each.
      EXPECT_TRUE(shown.starts_with(cat("需要", plenty - held(g(), cost.currency)))) << shown;
      EXPECT_NE(shown.find(nameOf(cost.currency)), std::string::npos);
    }
  }
}

// With every artefact at 5, the reduction still depends on facility and level. 计算机 pays half of
// its next level, rounded down: 1 at level 2 and 5 at level 9. 社交平台 jumps from 36 at level 40 to
// 41 at level 41, then reaches 51 at level 60.
TEST(FacilityPrices, ArtefactsLowerThemToTheirFloors) {
  struct Case {
    Facility facility;
    int level;
    int price;
  };
  GameDate g;
  g.techs.fill(1);
  g.artefacts.fill(5);
  for (const auto& [facility, level, price] : {
           Case{Facility::计算机, 2, 1},
           Case{Facility::计算机, 9, 5},
           Case{Facility::MIB, 39, 40},
           Case{Facility::MIB, 41, 41},
           Case{Facility::MIB, 50, 46},
           Case{Facility::社交平台, 40, 36},
           Case{Facility::社交平台, 41, 41},
           Case{Facility::社交平台, 60, 51},
           Case{Facility::星链卫星, 1, 2},
           Case{Facility::星链卫星, 9, 15},
           Case{Facility::树形图设计者, 0, 5},
           Case{Facility::树形图设计者, 4, 15},
           Case{Facility::成为小说家吧, 3, 2},
           Case{Facility::成为小说家吧, 120, 50},
           Case{Facility::开罗尔网络, 2, 19},
           Case{Facility::自由魔神像, 4, 2'500'000},
       }) {
    g.level(facility) = level;
    EXPECT_EQ(facilityCost(g, facility), price) << nameOf(facility) << level;
  }
}

TEST_F(OverlordTab, ACapOnALockedProjectIsZeroAndSilentButAShortageIsNamed) {
  g().state(Tech::现代化) = 1;
  openTab("OverlordSelect");
  EXPECT_EQ(player.text("levelOverlord1"), "Lv0/0");
  EXPECT_EQ(player.scheme("计算机"), Scheme::green);
  EXPECT_FALSE(player.sees("互联网"));
  player.tap("计算机");
  EXPECT_EQ(player.message(), "");

  g().Engineer[Project::光刻机].level = 1;
  g().MiracleA[Material::水晶球] = 1;
  // One 水晶球 is not enough by itself: the refusal names both materials together, and the one held
  // is not spent.
  player.tap("计算机");
  EXPECT_EQ(player.message(), "水晶球或芯片不足");
  EXPECT_EQ(g().MiracleA[Material::水晶球], 1);
}

TEST_F(OverlordTab, TheConsolesTopicChangesItsFormWithItsResearch) {
  const auto topicAt = [this](int level) {
    g().GameConsoleLevel = level;
    player.press("游戏主机help");
    return player.message();
  };
  EXPECT_TRUE(
      topicAt(9).starts_with("需要10芯片和奥利哈康升级，重要的现代文化娱乐产品，每级游戏主机生产1演算力，提升"));
  EXPECT_TRUE(topicAt(10).starts_with("已满级，游戏主机是"));
  // Together these raise the cap above 10: at 39 the console can grow again, for 40 of each
  // material, and at 45 it is full. The topic also changes to its later wording.
  g().state(Tech::攻略网站) = g().state(Tech::免费游戏) = g().state(Tech::还原神作) = 1;
  EXPECT_TRUE(topicAt(39).starts_with("需要40芯片和奥利哈康升级，游戏主机是"));
  EXPECT_TRUE(topicAt(45).starts_with("已满级，游戏主机是"));
  g().state(Tech::光污染) = 1;
  EXPECT_NE(topicAt(45).find("每5级生产1光子"), std::string::npos);
  EXPECT_TRUE(topicAt(50).starts_with("已满级（50），"));
}

TEST_F(OverlordTab, MibFallsToItsCapAndTakesItsDependantsCapsAlong) {
  g().state(Tech::黑衣组织) = g().state(Tech::潜入作战) = 1;
  g().MIBLevel = 12;
  g().Engineer[Project::纪念碑].level = 2;
  openTab("OverlordSelect");
  // Opening the tab writes the cap of 8, which 纪念碑 at level 2 allows, over the stored 12. The
  // dependant's cap then reads 8 and not 12.
  EXPECT_EQ(g().MIBLevel, 8);
  EXPECT_EQ(player.text("levelOverlord19"), "Lv0/8");
}

TEST_F(OverlordTab, TheFifthKingOpensTheirTraining) {
  g().state(Tech::高级干部) = 1;
  g().FourKingLevel = 4;
  g().SExpLv[Skill::四天王出阵] = 3;
  g().MiracleA.fill(5);
  openTab("OverlordSelect");
  EXPECT_FALSE(player.sees("SitennouGrow"));
  // The purchase itself has to reveal the training, since the tab is not reopened before the
  // checks.
  player.tap("四天王");
  EXPECT_TRUE(g().achieved(Achievement::四天王有5名));
  EXPECT_EQ(g().SitennouLv[King::Ω], 2);
  EXPECT_TRUE(player.sees("SitennouGrow"));
}

TEST_F(OverlordTab, TheOverlayListsMaterialsButNoGrimoires) {
  g().Set6 = true;
  g().MaCode = 3;
  g().MiracleA[Material::悖论命题] = 2;
  openTab("OverlordSelect");
  EXPECT_EQ(player.text("MiracleNum悖论命题"), "2");
  EXPECT_FALSE(player.find("MiracleNumTxt").visible());
}

}  // namespace
}  // namespace kelvoran
