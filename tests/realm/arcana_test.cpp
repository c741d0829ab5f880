/*
 * Checks the tarot cards through their dialog: the price of unlocking, the joint cap on levels,
 * and the steps down that are refused because other holdings depend on a card. The fixture grants
 * the skill and mastery first and then opens the tab; the tests write levels straight into the
 * record and tap the cards' step buttons.
 */
#include "core/state/numbers.h"
#include "help/topics/topics.h"
#include "realm/tarot.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class Tarot : public Play {
 protected:
  Tarot() {
    g().SExpLv[Skill::预知未来] = g().chakraBuff3[Mastery::预言精通] = 1;
    openTab("ReligionSelect");
  }

  // Level 0 means unlocked but neither upright nor reversed. The levels are written before the
  // dialog opens, so it is drawn with the cards unlocked.
  void openWithEveryCardUnlocked() {
    g().ArcanaLv.fill(0);
    player.tap("ArcanaButton");
  }
};

TEST_F(Tarot, EveryCardChargesWhatItsTopicAsked) {
  player.tap("ArcanaButton");
  EXPECT_EQ(player.text("LimitTxt"), "合计上限 0 / 1");
  for (const Card card : all<Card>()) {
    const std::string unlock = cat("ArcanaLock[", number(card), "]");
    const Currency currency = unlockCost(card).currency;
    held(g(), currency) = 6'000'000;
    player.tap(unlock);
    EXPECT_EQ(player.message(), "资源不足");

    // The first tap failed for want of this one book alone. Had it taken any currency all the
    // same, the sum spent below would exceed the price in the topic.
    g().MaCode = 1;
    player.tap(cardTopicName(card));
    const std::string topic = player.message();
    player.tap(unlock);
    EXPECT_TRUE(topic.starts_with("花费1魔典、" + ShowNum(6'000'000 - held(g(), currency)))) << topic;
    EXPECT_EQ(g().ArcanaLv[card], 0);
  }
}

TEST_F(Tarot, AReversedCardMakesRoomForAnotherUpright) {
  openWithEveryCardUnlocked();
  // With a cap of 1, 世界 at 1 and 太阳 at -1 add up to 0, 月 brings the sum back to 1, and 星 would
  // make it 2. The second 太阳-1 must free no more room, or 星 would fit.
  for (const char* step : {"世界+1", "太阳-1", "太阳-1", "月+1", "星+1"}) player.tap(step);
  EXPECT_EQ(player.message(), "超过合计上限");
  EXPECT_TRUE(g().upright(Card::月));
  EXPECT_EQ(player.text("ArcanaLvTxt[17]"), "星 Lv0");

  g().Challenge[Trial::命运暴走] = 1;
  player.tap("月-1");
  EXPECT_TRUE(g().upright(Card::月));
}

TEST_F(Tarot, OnlyAStepThatWasTakenIsRolledBackForTheTemples) {
  openWithEveryCardUnlocked();
  g().MaTempleLv[Temple::美杜莎神殿] = 20;
  player.tap("女祭司-1");
  EXPECT_EQ(player.message(), "万魔殿将会超过上限，无法降级");
  EXPECT_EQ(g().ArcanaLv[Card::女祭司], 0);

  // At -1 the card can go no lower, so no step is taken. A rollback that ran regardless would lift
  // it to 0.
  g().ArcanaLv[Card::女祭司] = -1;
  player.tap("女祭司-1");
  EXPECT_TRUE(g().reversed(Card::女祭司));
}

TEST_F(Tarot, JusticeStaysWhileTheBillsNeedItsPoints) {
  openWithEveryCardUnlocked();
  g().ParliamentLvShort.fill(1);
  player.tap("正义-1");
  EXPECT_EQ(player.message(), "议会点数将会超过上限，无法降级");
  EXPECT_EQ(g().ArcanaLv[Card::正义], 0);
}

}  // namespace
}  // namespace kelvoran
