/*
 * Checks the situation analysis, which breaks a figure such as power, chakra or experience into
 * the lines that make it up. The tests write the causes into the record, open the analysis through
 * read and compare whole texts or single lines. Some also set the analysis beside the experience
 * that the round's end pays, because the two are counted differently.
 */
#include "governance/round_experience.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class SituationAnalysis : public Play {
 protected:
  std::string read(std::string_view analysis) {
    // The tests change the record directly, so the screen is refreshed before the menu is opened
    // and an entry is chosen.
    player.refresh();
    player.press("ButtonSituation");
    player.tap(analysis);
    return player.text("SituationTxt");
  }
};

bool hasLine(std::string_view text, std::string_view line) {
  // Requiring a line break on both sides keeps "雷达 +7" from matching "雷达 +70". It also means that
  // the first line of a text is not found.
  return text.find(cat("\n", line, "\n")) != std::string_view::npos;
}

TEST_F(SituationAnalysis, ThePowerBalanceIsTheSumOfItsLines) {
  g().GetElectric[Plant::用爱发电] = {12, 11};
  g().GetElectric[Plant::核聚变发电] = {5, 5};
  g().Engineer[Project::反应堆].level = 3;
  g().UseElectric[Consumer::印刷厂] = {11, 11};
  g().UseElectric[Consumer::电解室] = {12, 12};
  g().UseElectric[Consumer::油井] = {4, 0};
  // The lines give 165 + 0 - 60 - 140 = -35. 核聚变发电 is listed although it yields nothing, while 油井,
  // whose second number is 0, gets no line.
  EXPECT_EQ(read("电力"),
            "当前总电力：-35W\n<color=red>电力为负值，电力设施无法生效！</color>\n"
            "\n生产\n用爱发电 +165W\n核聚变发电 +0W\n\n消耗\n印刷厂 -60W\n电解室 -140W\n");
  EXPECT_FALSE(player.sees("SituationPanel/演算力"));
}

TEST_F(SituationAnalysis, InAPowerShortageTheRadarsStopAndTheQuantumLaboratoriesCountUnlisted) {
  g().state(Tech::侦查敌情) = 1;
  g().UseElectric[Consumer::雷达] = {7, 7};
  g().UseElectric[Consumer::量子实验室] = {2, 2};
  g().MIBLevel = 60;
  g().ArcanaLv[Card::隐者] = 1;
  g().Safer = 1;
  // The listed lines make 110 - 20 = 90; the other 10 come from the quantum laboratories, which
  // are counted but not shown. Once there is power, they are listed and the radars add 7: 110 - 20
  // + 7 + 10 = 107.
  EXPECT_EQ(read("演算力"), "当前总演算力：100\n\n生产\nMIB +110\n\n消耗\n魔王安全卫士 -20\n");

  g().GetElectric[Plant::火力发电] = {11, 11};
  const std::string powered = read("演算力");
  EXPECT_TRUE(powered.starts_with("当前总演算力：107\n"));
  EXPECT_TRUE(hasLine(powered, "雷达 +7"));
  EXPECT_TRUE(hasLine(powered, "量子实验室 +10"));
}

TEST_F(SituationAnalysis, TheRepulsionListsItsCausesBeforeItsOffsets) {
  g().state(Tech::探索次元) = 1;
  g().EconomicZoneLevel = 2;
  g().perks[Perk::环境适应] = 6;
  player.tick();
  // The causes come to 50 + 0 + 6 = 56%, and 60% of offset leaves the surplus of 4%.
  EXPECT_EQ(read("位面斥力"),
            "当前承受位面斥力影响：-0%\n抵消影响富余：4%\n\n产生影响\n环境影响：-50%\n"
            "积蓄力量次数惩罚：-0% （每10000次-1%，上限50）\n魔属经济区 -6%\n\n抵消影响\n环境适应 +60%\n");
}

TEST_F(SituationAnalysis, AskingForTheMenuAgainOffersWhatHasBeenEarnedMeanwhile) {
  read("电力");
  g().state(Tech::侦查敌情) = 1;
  player.press("ButtonSituation");
  // Pressing the button again goes back to the choice of entries instead of keeping the power
  // analysis open.
  EXPECT_EQ(player.text("SituationTxt"), "请选择需要分析的项目");
  EXPECT_TRUE(player.sees("SituationPanel/演算力"));
}

TEST_F(SituationAnalysis, TheExperienceIsOfferedByHowTheRoundBegan) {
  struct Case {
    int mode;
    bool worldWar;
    bool transcended;
    bool offered;
  };
  // Mode 1 offers the entry once 世界大战 is researched and mode 2 once 探索次元 is; mode 0 does not offer
  // it even with both.
  for (const Case& c : {Case{1, true, false, true}, Case{1, false, true, false}, Case{2, true, false, false},
                        Case{2, false, true, true}, Case{0, true, true, false}}) {
    Player fresh;
    fresh.record().TeachNum = 99;
    fresh.tap("buttonNewGame");
    fresh.record().mode = c.mode;
    fresh.record().state(Tech::世界大战) = c.worldWar ? 1 : 0;
    fresh.record().state(Tech::探索次元) = c.transcended ? 1 : 0;
    fresh.refresh();
    fresh.press("ButtonSituation");
    EXPECT_EQ(fresh.sees("SituationPanel/经验"), c.offered) << c.mode << c.worldWar << c.transcended;
  }
}

TEST_F(SituationAnalysis, ChakraShowsTheSourcesAtWorkOrAllThatThereAre) {
  g().state(Tech::神秘力量) = 1;
  g().Poetry = 700;
  g().perks[Perk::无我境界] = 2;
  g().ArcanaLv[Card::愚者] = -1;
  EXPECT_EQ(read("查克拉"), "\n\n显示数据不包括三段变身的效果\n\n精神之力 +1\n诗学700 +1\n愚者 -2\n");

  player.tap("显示未解锁查克拉");
  // The full list puts a plus before each figure whatever its sign, hence "+-2" for a negative
  // source.
  for (const std::string_view line : {"无我境界 +2/3", "万魔殿合计等级0 +0/3", "愚者 +-2/1"}) {
    EXPECT_TRUE(hasLine(player.text("SituationTxt"), line)) << line;
  }
  read("电力");
  EXPECT_FALSE(player.sees("UnlockCButton"));
}

TEST_F(SituationAnalysis, ExperienceCountsTheArmyFromNothingAndTheTempleOfTheEvilGoddessWhole) {
  g().state(Tech::世界大战) = 1;
  g().VSNo = 3;
  g().Invasion[Target::解放非洲] = 1;
  g().Invasion[Target::解放南极] = 2;
  g().MaTempleLv[Temple::邪神酱神殿] = 60;
  const std::string text = read("经验");
  for (const std::string_view line : {"周目数：+2", "军事进度：+4", "邪神酱神殿：+3"}) {
    EXPECT_TRUE(hasLine(text, line)) << line;
  }
  // The same record gives +4 for the army in the analysis and +5 at the round's end, so the two
  // figures are not interchangeable.
  EXPECT_TRUE(hasLine(experienceBreakdown(g()), "军事进度：+5"));
  EXPECT_EQ(roundExperience(g()).experience, 7);
  EXPECT_EQ(roundExperience(g()).grimoires, 0);
}

TEST_F(SituationAnalysis, ExperienceTakesTheCultAndTheSeedAsTheyStand) {
  g().state(Tech::世界大战) = 1;
  g().WitchCult = 5;
  g().EpicBLv[EpicStructure::原初之种] = 15;
  const std::string text = read("经验");
  for (const std::string_view line : {"魔女教：+5", "原初之种：+3"}) EXPECT_TRUE(hasLine(text, line)) << line;
  // The end of the round pays nothing for a cult above level 3 or a seed above level 10.
  EXPECT_EQ(roundExperience(g()).grimoires, 0);
}

}  // namespace
}  // namespace kelvoran
