/*
 * Covers buying policies and extras, their automatic levels, building permits and the auto-build
 * menu. Most tests set holdings and stock, use a button, and check both the notice and that a
 * refusal has taken nothing. Permits and auto-build switches are held back as choices until their
 * menu is confirmed. The tests of automatic levels go further down and set the timer and storage
 * limits of the running game themselves.
 */
#include "governance/politics.h"

#include "core/main_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class PoliticsTab : public Play {
 protected:
  void open() { openTab("PoliticsSelect"); }
};

TEST_F(PoliticsTab, APolicyIsBoughtAndThenRunAtAnyLevelUpToThoseOwned) {
  g().Politics[Policy::文艺创作] = {.owned = 1, .inUse = 0};
  open();
  EXPECT_FALSE(player.canTap("bottonPolitics2"));
  g().stock[science] = 7'000;
  // One mana short of the price of 7,000 each. The science must survive the refusal, as the next
  // purchase needs all of it.
  g().stock[mana] = 6'999;
  player.tap("bottonPolitics6");
  EXPECT_EQ(player.message(), "科学或魔力不足");

  g().stock[mana] = 7'001;
  player.tap("bottonPolitics6");
  EXPECT_EQ(g().stock[science], 0);
  EXPECT_EQ(g().stock[mana], 1);
  // A level bought by hand is put to use at once, so 0 of 1 becomes 1 of 2. The taps that follow
  // stop at both ends of that range.
  EXPECT_EQ(player.text("bottonPolitics6Max"), "Lv1/2");

  for (int taps = 0; taps < 3; ++taps) player.tap("文艺创作+1");
  EXPECT_EQ(player.text("bottonPolitics6Max"), "Lv2/2");
  for (int taps = 0; taps < 3; ++taps) player.tap("文艺创作-1");
  EXPECT_EQ(player.text("bottonPolitics6Max"), "Lv0/2");
}

TEST_F(PoliticsTab, NothingLockedOrPricedBeyondCountingCanBeBought) {
  g().stock.fill(2'000'000'000);
  g().Politics[Policy::挖矿队].owned = 400;
  // A full copy, so that any change to the record shows, and not only one to stock or levels.
  const GameDate before = g();
  for (const char* item : {"bottonPolitics2", "bottonPolitics3", "buttonPoliticsEX2"}) player.press(item);
  EXPECT_TRUE(g() == before);
}

TEST_F(PoliticsTab, AutomaticLevelsWaitForThePlayerAndForStorageAndAreNotPutToUse) {
  g().Politics[Policy::雇佣劳工] = {.owned = 0, .inUse = 0};
  g().AutoLvupP[Policy::雇佣劳工] = 1;
  g().stock[gold] = 3'000;
  Main& main = player.links().useMain;
  Politics& politics = player.links().usePolitics;
  // The timer is set by hand so that a single check is due for an automatic purchase. Nothing is
  // bought yet, because 3,000 gold does not fill the storage.
  main.LvUpTime = 5;
  politics.PoliticsCheck();
  EXPECT_EQ(player.scheme("bottonPolitics9"), Scheme::green);

  // Now the gold fills the storage exactly, but the player's own press holds the purchase back:
  // the row turns yellow and the gold stays.
  main.economy.Limit[gold] = 3'000;
  player.press("雇佣劳工+1");
  EXPECT_EQ(player.scheme("bottonPolitics9"), Scheme::yellow);
  EXPECT_EQ(g().stock[gold], 3'000);

  main.LvUpTime = 5;
  politics.PoliticsCheck();
  // Unlike a purchase by hand, the automatic one raises only the number owned.
  EXPECT_EQ(g().Politics[Policy::雇佣劳工], (Holding{.owned = 1, .inUse = 0}));
  EXPECT_EQ(g().stock[gold], 0);
}

TEST_F(PoliticsTab, APolicyLevelsItselfOnceForEachChunkOfTimeAway) {
  g().Politics[Policy::雇佣劳工].owned = 0;
  g().AutoLvupP[Policy::雇佣劳工] = 1;
  g().ParliamentLvLong[LongBill::重视贸易] = 100;
  g().state(Tech::议会) = 1;
  player.wait(1.1);
  g().stock[gold] = 1'000'000;
  // Levels come once for each full 120 seconds, so 390 seconds give three and the last 30 give
  // none. There is gold enough for more.
  player.away(3 * 120 + 30);
  EXPECT_EQ(g().Politics[Policy::雇佣劳工].owned, 3);
}

TEST_F(PoliticsTab, SlothForbidsBuyingPoliciesByHandButNotExtras) {
  g().Challenge[Trial::懒癌] = 1;
  g().state(Tech::魔王城夺还) = 1;
  g().Politics[Policy::食物配给].owned = g().PoliticsEX[PolicyExtra::钻研爆裂魔法].owned = 0;
  g().stock[food] = g().stock[science] = 500'000;
  player.press("bottonPolitics1");
  EXPECT_EQ(player.message(), "由于挑战组件.懒癌的效果，只能通过自主建设升级");
  EXPECT_EQ(g().stock[food], 500'000);
  // The extra goes through under the same challenge and uses up all 500,000 science.
  player.press("buttonPoliticsEX1");
  EXPECT_EQ(g().stock[science], 0);
  EXPECT_TRUE(g().achieved(Achievement::爆裂魔法爱好者));
}

TEST_F(PoliticsTab, TheMagazineStopsAtFortyEvenInAnOldSave) {
  g().Politics[Policy::Fami通] = {.owned = 45, .inUse = 43};
  open();
  // Opening the tab brings both numbers, 45 owned and 43 in use, down to the cap of 40.
  EXPECT_EQ(player.text("buttonPolitics31Max"), "Lv40/40");
  g().stock[gold] = 9'000'000;
  player.tap("buttonPolitics31");
  // The cap is reported with the same notice as a lack of gold, so the untouched nine million
  // shows which of the two it was.
  EXPECT_EQ(player.message(), "黄金不足");
  EXPECT_EQ(g().stock[gold], 9'000'000);
}

TEST_F(PoliticsTab, EachExtraRefusesInItsOwnWay) {
  // Each row ends in a refusal. An empty notice means that the press is ignored without a word.
  const struct {
    PolicyExtra extra;
    int owned;
    int stock;
    const char* notice;
  } cases[] = {
      {PolicyExtra::魔庆节, 1, 9'000'000, "荣誉不足或已达到上限"},
      {PolicyExtra::偏远地开发, 0, 0, "哲学不足"},
      {PolicyExtra::偏远地开发, 1, 0, ""},
      {PolicyExtra::魔王城睡眠促进委员会, 1, 0, "荣誉不足"},
      {PolicyExtra::禁断研究室, 1, 9'000'000, ""},
  };
  for (const auto& [extra, owned, stock, notice] : cases) {
    SCOPED_TRACE(nameOf(extra));
    // The panel would still show the notice of the previous case, which would spoil the rows that
    // expect none.
    player.find("helpPanel").hide();
    g().PoliticsEX[extra].owned = owned;
    g().stock.fill(stock);
    player.press(cat("buttonPoliticsEX", number(extra)));
    EXPECT_EQ(player.message(), notice);
    EXPECT_EQ(g().PoliticsEX[extra].owned, owned);
  }
}

TEST_F(PoliticsTab, TheFiguresFollowTheRealm) {
  for (const Tech tech : {Tech::关税, Tech::商会同盟, Tech::魔力聚集, Tech::侦查敌情}) g().state(tech) = 1;
  g().level(Building::港口) = 100;
  g().Politics[Policy::建材采购].owned = 20;
  g().level(Facility::株式会社KC) = 85;
  g().chakraBuff3[Mastery::调停精通] = 4;
  g().level(Building::树妖) = 34;
  g().level(Artefact::结晶增幅装置) = 3;
  g().level(Building::医科院) = g().level(Building::农场) = 30;
  // Opened last, because the tab works these levels out from other holdings; none of the four is
  // written by the test.
  open();
  EXPECT_EQ(player.text("bottonTariffMax"), "Lv 6");
  EXPECT_EQ(player.text("buttonCOCText"), "Lv 12");
  EXPECT_EQ(player.text("buttonManaGatherMax"), "Lv 2");
  EXPECT_EQ(player.text("buttonDeductionMax"), "Lv 2");
}

TEST_F(PoliticsTab, TheGlobalBonusesHaveAPageOfTheirOwn) {
  g().PlayRound = 2;
  open();
  player.tap("全局加成");
  EXPECT_TRUE(player.sees("AllBuffTxt"));
  EXPECT_TRUE(player.text("AllBuffTxt").ends_with("政策成本每级上升：1.4\n扩建许可设施成本每级上升：1.2"));
  // The page has its own panel, so the usual help message must stay empty.
  EXPECT_EQ(player.message(), "");
}

TEST_F(PoliticsTab, PermitsCountOnlyOnceConfirmedAndAreNeverTakenBack) {
  g().state(Tech::自治区) = 1;
  g().perks[Perk::土地规划] = 2;
  g().Extension[Building::史莱姆] = true;
  g().ChallengeFinish[Trial::土地公有] = 1;
  open();
  player.tap("buttonExtension");
  EXPECT_FALSE(player.canTap("ExtensionButton[14]"));
  player.tap("ExtensionButton[4]");
  // Closing without confirming drops the choice just made.
  player.tap("ExtensionMenu/Close");

  player.tap("buttonExtension");
  // The figure counts permits still free: 史莱姆 holds one of the three and the dropped choice holds
  // none.
  EXPECT_EQ(player.text("ExtensionInf"), "升级成本 1.2倍   扩建许可数量 2/3");
  // The first two choices use up both free permits, public land included, so the last two have no
  // effect.
  for (const char* choice : {"ExtensionButton[1]", "ExtensionEXButton[0]", "ExtensionButton[2]", "ExtensionButton[3]"})
    player.tap(choice);
  player.tap("ExtensionOK");
  EXPECT_EQ(g().publicLand(), 1);
  EXPECT_TRUE(g().permitted(Building::史莱姆) && g().permitted(Building::蝙蝠));
  EXPECT_FALSE(g().permitted(Building::哥布林) || g().permitted(Building::魔女));
}

TEST_F(PoliticsTab, AutomaticSelectionPassesOverWhatCannotRise) {
  g().SlmLevel = 10;
  g().BatLevel = 1;
  g().Politics[Policy::伐木队].owned = 50;
  for (const Policy policy : {Policy::挖矿队, Policy::建材采购, Policy::魔石采购}) g().Politics[policy].owned = 0;
  // With every limit at 5,000 the highly levelled 史莱姆 and 伐木队 are passed over, and the slots go to
  // ones with low levels.
  player.links().useMain.economy.Limit.fill(5'000);
  player.press("AutoBuildOpen");
  player.tap("AutoSetAuto(1)");
  player.tap("AutoSetAuto(3)");
  // No slot is free any more, yet the record is still unchanged until the choice is confirmed.
  EXPECT_EQ(player.text("AutoBuildInf"), "自主建设数量 0/3");
  EXPECT_EQ(g().AutoLvup[Building::蝙蝠], 0);
  player.tap("AutoBuildOK");
  EXPECT_EQ(g().AutoLvup[Building::史莱姆], 0);
  EXPECT_EQ(g().AutoLvup[Building::蝙蝠], 1);
  EXPECT_EQ(g().AutoLvupP[Policy::伐木队], 0);
  EXPECT_EQ(g().AutoLvupP[Policy::建材采购], 1);
  EXPECT_EQ(g().AutoLvupP[Policy::魔石采购], 0);
}

TEST_F(PoliticsTab, TheAutoBuildRowsFollowAPurchaseAtOnce) {
  g().GetElectric[Plant::太阳能发电].owned = 0;
  g().state(Tech::神明崇拜) = 1;
  g().stock.fill(1'000'000);
  // No wait follows, since the rows must be redrawn by the purchase itself and not by a later
  // refresh.
  player.press("太阳能发电");
  player.press("肥胖陆行鸟神殿");
  EXPECT_EQ(player.text("AutoBuildLvTextE[8]"), "Lv1");
  EXPECT_EQ(player.text("AutoBuildLvTextT[1]"), "Lv1");
}

TEST_F(PoliticsTab, SwitchesBeyondAShrunkenLimitStayButNoneCanBeAdded) {
  g().autoBuild(Consumer::雷达) = g().AutoLvupT[Temple::洛基神殿] = 1;
  g().AutoLvupP[Policy::偷袭] = g().AutoLvup[Building::农场] = 1;
  player.press("AutoBuildOpen");
  // Four switches are on where three are allowed, which leaves -1.
  EXPECT_EQ(player.text("AutoBuildInf"), "自主建设数量 -1/3");
  // The first press turns 偷袭 off and brings the free count to 0. The second would turn it on again
  // but finds no slot, while the other three stay on.
  player.press("AutoBuildSetChange(2015)");
  player.press("AutoBuildSetChange(2015)");
  player.tap("AutoBuildOK");
  EXPECT_EQ(g().AutoLvupP[Policy::偷袭], 0);
  EXPECT_EQ(g().autoBuild(Consumer::雷达) + g().AutoLvupT[Temple::洛基神殿] + g().AutoLvup[Building::农场], 3);
}

}  // namespace
}  // namespace kelvoran
