/*
 * Plays the end of a round through the interface: spending experience on perks, exchanging it for
 * transcendence points, choosing challenges and confirming. Tests set up the record directly
 * through g(), act through player, then check both the texts shown and the record. Choices on the
 * restart panel stay provisional until 确认重置 and DoNewGame carry them into the next round, which
 * buttonContinue enters. The last test leaves that panel and works the dialog of the three forms.
 */
#include "governance/restart.h"

#include <filesystem>
#include <fstream>

#include "support/play.h"

namespace kelvoran {
namespace {

TEST_F(Play, TheFirstRoundEndsInTheWorldWarAndTheSecondOutlivesARelaunch) {
  g().state(Tech::魔王城夺还) = 1;
  g().state(Tech::世界大战) = 0;
  g().Invasion[Target::侵攻教廷之都] = g().Invasion[Target::侵攻科技之都] = 1;
  g().SlmLevel = 12;
  g().MiracleA.fill(5);
  openTab("MiracleSelect");
  player.tap("时之沙");
  openTab("TacticsSelect");
  player.tap("世界大战");
  EXPECT_TRUE(player.text("ReStartPanelTxt").starts_with("本轮将获得经验3\n"));
  player.tap("Restart世界大战");
  for (int page = 0; page < 2; ++page) player.tap("NextButton");

  // The reset is refused until 穿越时空 is among the perks, and the round's 3 experience is still
  // unspent here. Buying 穿越时空 and 物资管理 below leaves 3 - 2 = 1, the Exp expected after the
  // relaunch.
  player.tap("确认重置");
  EXPECT_EQ(player.message(), "至少要习得穿越时空才能重置");
  for (const char* name : {"穿越时空", "物资管理", "确认重置", "DoNewGame"}) player.tap(name);
  player.relaunch(60);
  player.tap("buttonContinue");
  player.wait(0.6);

  EXPECT_EQ(g().PlayRound, 2);
  EXPECT_EQ(g().Exp, 1);
  EXPECT_EQ(g().perks[Perk::物资管理], 1);
  EXPECT_EQ(g().SlmLevel, -1);
  EXPECT_TRUE(g().achieved(Achievement::二周目));
  player.tap("MiracleSelect");
  EXPECT_EQ(player.text("buttonMiracleNumA1"), "持有 4");
  EXPECT_EQ(player.text("buttonMiracleLvB2"), "lv0/1");
}

/// The end of a later round, with plenty saved from the earlier ones.
class PerkScreen : public Play {
 protected:
  // A reset is refused without 穿越时空, so it is learnt beforehand and the tests can spend on other
  // perks.
  PerkScreen() {
    g().PlayRound = 2;
    g().state(Tech::探索次元) = 1;
    g().perks[Perk::穿越时空] = 1;
  }

  void open() { player.press("Restart世界大战"); }

  void beginNextRound() {
    player.tap("确认重置");
    player.tap("DoNewGame");
    player.tap("buttonContinue");
  }
};

TEST_F(PerkScreen, PerksOpenOneAnotherAndCancellingDropsThem) {
  g().Exp = 7;  // The round adds 2 for its number and 1 for its military progress.
  open();
  EXPECT_EQ(player.scheme("工程策划"), Scheme::grey);
  // The first tap falls on a grey button and buys nothing. 物资管理 then opens 工程策划, which gains three
  // levels; its next tap meets a price of 8 that the balance cannot cover, and 金融 takes what is
  // left.
  for (const char* perk : {"工程策划", "物资管理", "工程策划", "工程策划", "工程策划", "工程策划", "金融"})
    player.tap(perk);
  EXPECT_EQ(player.text("buttonExp3Lv"), "Lv3");
  EXPECT_EQ(player.text("buttonExp3Cost"), "花费：8");
  EXPECT_EQ(player.text("buttonExp4Cost"), "已习得");
  EXPECT_EQ(player.text("NowExpTxt"), "剩余经验：0");

  // Escaping writes none of the purchases to the record, so the balance is again 7 + 2 + 1 = 10.
  player.game().escape();
  open();
  EXPECT_EQ(player.text("NowExpTxt"), "剩余经验：10");
  EXPECT_EQ(g().perks[Perk::工程策划], 0);
}

TEST_F(PerkScreen, OnlyThisRoundsExperienceIsExchangedAndOnlyUpToTheCap) {
  g().Exp = 1'000;
  g().VSNo = 33;
  g().ParliamentLvLong.elements[0] = 23;  // 59 experience in all
  open();
  player.tap("打开超越菜单");
  // Each exchange takes 20 of the 59 experience that this round earned. After two, 19 of it
  // remain, too few for a third although the 1,000 saved earlier are still there: 1,059 - 40 =
  // 1,019.
  for (int i = 0; i < 3; ++i) player.tap("兑换超越");
  EXPECT_EQ(player.text("NowSExpTxt"), "剩余超越：2");
  EXPECT_EQ(player.text("NowExpTxt"), "剩余经验：1019");

  g().SExp = 9;
  open();
  player.tap("打开超越菜单");
  for (int i = 0; i < 2; ++i) player.tap("兑换超越");
  EXPECT_EQ(player.text("NowSExpTxt"), "剩余超越：10");
  player.tap("兑换超越help");
  EXPECT_TRUE(player.message().ends_with("不能高于10"));
}

TEST_F(PerkScreen, ARoundWorthExactly99IsAnAchievementAsSoonAsTheGameStarts) {
  g().BatLevel = 0;
  g().ParliamentLvLong.elements[0] = 96;  // and 3 for the round number and the military progress
  player.wait(6);
  player.relaunch(1);
  player.tap("buttonContinue");
  EXPECT_TRUE(g().achieved(Achievement::经验丰富));
}

TEST_F(PerkScreen, SkillsWaitForTheirConditions) {
  g().SExp = 30;
  g().MaCode = 5;
  g().perks[Perk::精工] = 10;
  open();
  player.tap("打开超越菜单");
  EXPECT_FALSE(player.canTap("超适应性"));
  for (const char* skill : {"四天王出阵", "挑战自我", "超越极限", "永恒的叙事诗", "预知未来"}) player.tap(skill);
  EXPECT_EQ(player.text("NowSExpTxt"), "剩余超越：30");

  g().MaCode = 6;
  // 真适应性 and 超适应性 raise one shared counter, 适应性. Their three taps bring it to 2 for 2 + 3 points,
  // so one of them has no effect.
  for (const char* skill : {"四天王出阵", "四天王出阵", "挑战自我", "预知未来", "真适应性", "真适应性", "超适应性"})
    player.tap(skill);
  beginNextRound();
  EXPECT_EQ(g().SExp, 30 - (1 + 2) - 1 - (2 + 3));
  EXPECT_EQ(g().SExpLv[Skill::适应性], 2);
  EXPECT_EQ(g().SExpLv[Skill::预知未来], 0) << "it needs 四天王出阵 from an earlier round";
}

TEST_F(PerkScreen, TheNextRoundTakesTheChosenChallengesAndTheHeadStart) {
  g().SExpLv[Skill::时间掌握] = g().SExpLv[Skill::挑战自我] = 1;
  open();
  player.tap("打开超越菜单");
  player.tap("从世界大战开始游戏");
  player.tap("打开挑战菜单");
  for (const char* challenge : {"工作你就输了", "党争", "命运暴走"}) player.tap(challenge);
  EXPECT_EQ(player.message(), "需要习得超越.预知未来后，解锁全部22种阿卡纳，才能选择");
  EXPECT_EQ(player.text("ChallengeScoreBuff"), "挑战分收益：经验+6  魔典+2");

  player.tap("确认重置");
  EXPECT_TRUE(player.text("ReStartPanel2Txt")
                  .ends_with("已选择</color>从世界大战开始游戏\n<color='blue'>开启了2</color>项挑战"));
  player.tap("DoNewGame");
  player.tap("buttonContinue");
  EXPECT_EQ(g().mode, 2);
  EXPECT_TRUE(g().Set8 && g().under(Trial::党争) && !g().under(Trial::命运暴走));
}

TEST_F(PerkScreen, ARoundThatCannotBeSavedDoesNotBegin) {
  g().SlmLevel = 12;
  open();
  player.tap("确认重置");
  const Path saves = player.files().dataFolder() / "Save";
  // A file cannot take the name of an existing folder, so the folder has to go first. The
  // temporary stream closes at the end of its statement, which puts the file in place before
  // DoNewGame tries to save.
  std::filesystem::remove_all(saves);
  std::ofstream(saves) << "a file where the folder should be";
  player.tap("DoNewGame");

  EXPECT_EQ(player.message(), "存档失败，当前游戏没有改变");
  EXPECT_EQ(g().PlayRound, 2);
  EXPECT_EQ(g().SlmLevel, 12);
}

TEST_F(PerkScreen, EveryChallengeScoresWhatItsTopicSays) {
  g().SExpLv[Skill::挑战自我] = 1;
  // 命运暴走 is refused while arcana are locked; level 0 already counts as unlocked.
  g().ArcanaLv.fill(0);
  open();
  player.tap("打开挑战菜单");
  for (const Trial trial : all<Trial>()) {
    player.tap(cat("ChallengeMenu/", nameOf(trial), "help"));
    const std::string topic = player.message();
    player.tap(cat("DoChallenge(", number(trial), ")"));
    EXPECT_EQ(player.text("ChallengeScoreNow"), "当前" + topic.substr(0, topic.find('\n')));
    // The second tap switches the challenge off again, so that the next score stands alone.
    player.tap(cat("DoChallenge(", number(trial), ")"));
  }
}

TEST_F(Play, TheThreeFormsAreChosenOnceAndAgainOnlyForChakra) {
  g().freeFormPoints() = g().perks[Perk::三段变身] = 9;
  g().ExpDB[WishCounter::地球愿望链] = 5;
  Restart& restart = player.links().useRestart;
  restart.设置三段变身();
  for (const int code : {2, 5, 5, 3, 6, 3}) player.tap(cat("Change三段变身(", code, ")"));
  EXPECT_EQ(player.text("Change0"), "未分配点数 2");
  player.tap("ChangeOK");
  EXPECT_EQ(g().ThreeChanges.elements, (std::array{0, 3, 1, 1}));

  restart.设置三段变身();
  EXPECT_FALSE(player.canTap("ChangeOK"));
  player.tap("ChangeReset");
  EXPECT_EQ(player.message(), "查克拉不足");
  g().stock[chakra] = 1'000'000;
  player.tap("ChangeReset");
  // With nothing assigned after the reset, confirming leaves all nine points in the second slot of
  // ThreeChanges.
  player.tap("ChangeOK");
  EXPECT_EQ(g().ThreeChanges.elements, (std::array{0, 9, 0, 0}));
  EXPECT_EQ(g().stock[chakra], 0);

  restart.设置三段变身();
  // Lack of chakra is not what shows here: an unaffordable reset could be tapped above and
  // answered with a message, while this button is disabled.
  EXPECT_FALSE(player.canTap("ChangeReset"));
}

}  // namespace
}  // namespace kelvoran
