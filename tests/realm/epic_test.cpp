/*
 * Exercises the epic tab through its controls and through the plain functions for difficulty,
 * price and poetry. Progress gathers in EpicARate, becomes units in EpicANum while the tab is
 * open, and those units help to pay for structures, whose levels in EpicBLv feed back into
 * difficulty and poetry. The function tests keep adding to one GameDate, so a later expectation
 * includes the settings made before it.
 */
#include "realm/epic.h"

#include "help/help.h"
#include "realm/epic_lines.h"
#include "realm/epic_structures.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum EpicLine;
using enum EpicStructure;

using Epics = Play;

TEST_F(Epics, LinesAreBuiltUpToTheirProjectsLevel) {
  g().Engineer[Project::农科院].level = 2;
  g().stock[food] = 1'400'000;
  player.press("EpicSelect");
  EXPECT_FALSE(player.sees("EpicButtom[5]"));
  player.tap("仙豆");
  player.tap("仙豆");
  EXPECT_EQ(player.message(), "食物不足");

  g().stock[food] = 9'000'000;
  // The second level costs 1,000,000. The next tap meets the cap of 2 and takes nothing, +1 cannot
  // pass it either, and -1 then leaves 1 of 2.
  for (const char* name : {"仙豆", "仙豆", "仙豆+1", "仙豆-1"}) player.tap(name);
  EXPECT_EQ(g().stock[food], 8'000'000);
  EXPECT_EQ(player.text("EpicLv[1]"), "Lv1/2");
  EXPECT_EQ(player.scheme("EpicButtom[1]"), Scheme::green);
}

TEST_F(Epics, ProgressBecomesUnitsOnlyWhileTheTabIsOpen) {
  g().EpicARate[仙豆] = 25'000;
  player.tick();
  EXPECT_EQ(g().EpicANum[仙豆], 0);
  player.press("EpicSelect");
  // At 10,000 a unit, 25,000 yields two units in a single tick and keeps the remaining 5,000.
  player.tick();
  EXPECT_EQ(g().EpicANum[仙豆], 2);
  EXPECT_EQ(g().EpicARate[仙豆], 5'000);
  EXPECT_EQ(player.text("MilepostTxt"), "2");
}

TEST_F(Epics, AFreshlyOpenedTabShowsTrueThresholdsAndNoNegativeCap) {
  g().state(Tech::伪神学研究) = 1;
  player.press("EpicSelect");
  EXPECT_EQ(player.text("EpicVal[1]"), "0 / 10000");
  EXPECT_EQ(player.text("EpicBLvTxt[2]"), "Lv0/0");
}

TEST(EpicDifficulty, AddsUpBonusesAndPenalties) {
  GameDate g;
  g.chakraBuff3[Mastery::吟诗的极限] = g.SExpLv[Skill::历史的赞美歌] = 5;
  g.ArcanaLv[Card::节制] = 1;
  EXPECT_EQ(craftDifficulty(g, 仙豆), 8'800);

  g.state(Tech::翻译软件) = 1;
  g.level(Artefact::老头滚动条) = 30;
  EXPECT_EQ(craftDifficulty(g, 伪典), 8'200);
  // One level more and a reduction of 600 is lost, which brings the value back to the 8,800 that
  // 仙豆 had.
  g.level(Artefact::老头滚动条) = 31;
  EXPECT_EQ(craftDifficulty(g, 伪典), 8'800);

  g.EpicBLv[阿纳海姆电子] = 11;
  g.ParliamentLvShort[ShortBill::核动力锻钢] = 1;
  EXPECT_EQ(craftDifficulty(g, 冈达尼姆合金), 11'800);

  g.state(Tech::区块链) = 1;
  g.chakraBuff3[Mastery::电子挖矿精通] = 10;
  g.EpicBLv[量子计算机] = 2;
  g.EpicANum[以太币] = 300;
  EXPECT_EQ(craftDifficulty(g, 以太币), 19'800);
}

TEST_F(Epics, TheQuarkRowFollowsTheCollidersAndTheWorldCard) {
  g().state(Tech::大型强子对撞) = 1;
  g().UseElectric[Consumer::粒子对撞机] = {.owned = 17, .inUse = 17};
  // Nothing is bought between the rounds. Seventeen colliders give a limit of 3, which the card
  // doubles at 1 and wipes out at -1; the left figure follows by itself.
  for (const auto& [card, label] : {std::pair{0, "Lv1/3"}, {1, "Lv3/6"}, {-1, "Lv0/0"}}) {
    g().ArcanaLv[Card::世界] = card;
    player.press("EpicSelect");
    EXPECT_EQ(player.text("EpicLv[12]"), label);
  }
}

TEST(TimeCapsule, ChangesItsPriceByBandsAndCycles) {
  // Neighbouring levels mark the bands: 19 asks for 20 石墨烯, 20 for only 10 愚者之石. 夸克 comes round
  // again, 19 of it at level 99 and 30 at level 290.
  const std::pair<int, Cost> cases[] = {
      {19, {石墨烯, 20}}, {20, {愚者之石, 10}},  {49, {生态球, 24}}, {99, {夸克, 19}},
      {100, {钛钢, 31}},  {185, {量子位元, 55}}, {290, {夸克, 30}},
  };
  GameDate g;
  for (const auto& [level, cost] : cases) {
    g.EpicBLv[时间胶囊] = level;
    EXPECT_EQ(structurePrice(g, 时间胶囊).amountOf(cost.currency), cost.amount) << level;
  }
}

TEST_F(Epics, TheTimeCapsuleWaitsForResearchAndPassesAHundredOnlyWithItsSkill) {
  // A hundred of each covers the prices at levels 20 and 100, which are 10 愚者之石 and 31 钛钢, so only
  // the research and the skill hold the level back.
  g().EpicANum.fill(100);
  int& level = g().EpicBLv[时间胶囊] = 20;
  player.press("EpicBButtom[0]");
  EXPECT_EQ(level, 20);
  EXPECT_EQ(player.message(), "");

  level = 100;
  player.press("EpicBButtom[0]");
  EXPECT_EQ(player.text("EpicBLvTxt[0]"), "Lv100/100");
  g().SExpLv[Skill::永恒的叙事诗] = 1;
  player.press("EpicBButtom[0]");
  EXPECT_EQ(player.text("EpicBLvTxt[0]"), "Lv101");
}

TEST(Poetry, CountsOnlyWhatHasBeenResearched) {
  GameDate g;
  g.EpicANum.fill(4);
  g.EpicBLv[运输船] = 1;
  g.EpicBLv[量子计算机] = 9;
  EXPECT_EQ(poetryOf(g), 4 + 4 + 4 + 8 + 50);
  g.state(Tech::量子运算) = 1;
  // The research adds a further 4 and lets 量子计算机 count: nine levels at 80 make 720, while the
  // tenth lifts the rate to 120 and makes 1,200.
  EXPECT_EQ(poetryOf(g), 70 + 4 + 720);
  g.EpicBLv[量子计算机] = 10;
  EXPECT_EQ(poetryOf(g), 70 + 4 + 1'200);
}

TEST_F(Epics, EveryLineAndStructureChargesWhatItsHelpSays) {
  constexpr int plenty = 9'000'000;
  g().techs.fill(1);
  g().Engineer.fill({.level = 9});
  g().ReligionLevel = g().UseElectric[Consumer::超电磁炮].owned = 9;
  g().NASALevel = g().SpaceStationLevel = g().IFieldLevel = 90;
  const auto buy = [&](auto item, const Price& price) {
    // Both stocks are refilled before each purchase, so the difference afterwards is this payment
    // alone. The caller has worked out the price before build raises the level, and only its first
    // currency is compared.
    g().stock.fill(plenty);
    g().EpicANum.fill(plenty);
    player.links().useHelp.SwitchHelp(cat(nameOf(item), "help"));
    const std::string told = player.message();
    player.links().useEpic.build(item);
    const Currency first = price.begin()->currency;
    EXPECT_NE(told.find(cat("花费", plenty - held(g(), first), nameOf(first))), std::string::npos) << told;
  };
  for (int round = 0; round < 2; ++round) {
    for (const EpicStructure structure : all<EpicStructure>()) buy(structure, structurePrice(g(), structure));
    for (const EpicLine line : all<EpicLine>().first(number(夸克))) buy(line, linePrice(g(), line));
  }
}

}  // namespace
}  // namespace kelvoran
