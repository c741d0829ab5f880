/*
 * Checks the texts of research topics against the catalogue and the state of a record, without
 * starting the game. Each text is produced by read from a GameDate and an empty economy, so a test
 * changes the record and reads again to see which clauses come and go. Prices are recovered from
 * the prose by printedAmount and compared with the catalogue row.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/economy/economy.h"
#include "help/topics/topics.h"
#include "platform/text.h"
#include "research/catalogue.h"

namespace kelvoran {
namespace {

std::string read(Tech tech, const GameDate& g = {}) {
  // A technology without a topic reads as an empty text, so a check for an expected passage fails
  // instead of following a null pointer.
  const Topic* topic = findTopic(topicOf(tech));
  return topic == nullptr ? "" : topic->text({.g = g, .economy = {}});
}

/// The number last written before the first mention of the currency that follows a number or shares one.
int printedAmount(std::string text, std::string_view currency) {
  // Amounts are grouped with commas, and without this step "10,0000" would be read as 0.
  std::erase(text, ',');
  constexpr std::string_view digits = "0123456789";
  for (auto place = text.find(currency); place != std::string::npos; place = text.find(currency, place + 1)) {
    const std::string before = text.substr(0, place);
    const auto last = before.find_last_of(digits);
    if (last == std::string::npos) continue;
    // A mention counts if a number touches it or if it follows a joint and so shares the number
    // before. In "花费10,0000魔力、战力、文化" the last currency follows "、" and gets 100000. Other mentions
    // are passed over, and 0 is returned when none qualifies.
    if (last + 1 == place || before.ends_with("和") || before.ends_with("、")) {
      return std::stoi(before.substr(before.find_last_not_of(digits, last) + 1));
    }
  }
  return 0;
}

TEST(ResearchTopics, PrintThePriceThatIsCharged) {
  for (const Tech tech : all<Tech>()) {
    if (isMilestone(tech) || tech == Tech::用户条款 || tech == Tech::捆绑安装) continue;
    const std::string text = read(tech);
    // The topic of 打折游戏 is expected to print ten times the price in its row.
    const int markUp = tech == Tech::打折游戏 ? 10 : 1;
    for (const auto& [currency, amount] : rowOf(tech).price) {
      EXPECT_EQ(printedAmount(text, nameOf(currency)), amount * markUp) << nameOf(tech) << ": " << text;
    }
  }
}

TEST(ResearchTopics, NameTheirConditionsAsThePlayerKnowsThem) {
  const std::pair<Tech, const char*> openings[] = {
      {Tech::骷髅战士, "需要军营Lv10，花费10000木材和石材开发，军营的等级上限变为20"},
      {Tech::究极咒文, "花费10,0000魔力、战力、文化开发，"},
      {Tech::铁骑队, "需要无头骑士营Lv10，军事演习Lv1以上，花费100000科学开发，"},
      {Tech::细胞研究, "需要史莱姆村庄Lv20，"},
      {Tech::月面开发, "需要狼人部落Lv20，运输船Lv1以上，花费290,0000科学开发，"},
      {Tech::秽土转生, "需要地下墓穴Lv30，"},
      {Tech::研究机构, "需要已开发物理和化学，花费20000黄金,2000氪金开发，"},
      {Tech::神庙迷宫, "需要已开发死人军团、巴风特、米米克，"},
      {Tech::猿流感, "需要花果山Lv20，"},
      {Tech::农业部, "二周目以后解锁经验.金融后才会出现，需要已开发耕地，花费50000食物开发，"},
  };
  for (const auto& [tech, opening] : openings) EXPECT_TRUE(read(tech).starts_with(opening)) << read(tech);
}

TEST(ResearchTopics, PromiseNothingThatNoRuleDoes) {
  const std::pair<Tech, const char*> unbacked[] = {
      {Tech::转生者崇拜, "消耗"},  // the temple takes no upkeep
      {Tech::公共住房, "荣誉"},    // the estate agency raises no honour cap
  };
  for (const auto& [tech, phrase] : unbacked) EXPECT_EQ(read(tech).find(phrase), std::string::npos) << read(tech);
}

TEST(ResearchTopics, PromiseTheTapThatThePerkAndTheFormsWillGive) {
  GameDate g;
  EXPECT_TRUE(read(Tech::修复王座, g).ends_with("科学+50 文化+5"));

  const struct {
    int perk, form, fromThrone, withDragonTongue;
  } cases[] = {{3, 0, 3, 4}, {6, 4, 4, 5}, {9, 0, 1, 1}};
  // Perk 3 promises 3 seconds by itself, but at perk 6 the form's 4 decides. Perk 9 with form 0
  // still promises 1, so the figure does not drop to nothing. 龙语 adds a second in the first two
  // cases and none in the last.
  for (const auto& [perk, form, fromThrone, withDragonTongue] : cases) {
    g.perks[Perk::三段变身] = perk;
    g.ThreeChanges[Form::第一形态] = form;
    EXPECT_NE(read(Tech::修复王座, g).find(cat("获得", fromThrone, "秒")), std::string::npos) << perk;
    EXPECT_NE(read(Tech::龙语, g).find(cat("获得", withDragonTongue, "秒")), std::string::npos) << perk;
  }
}

TEST(ResearchTopics, MentionBillsOnlyOnceThereCanBeAParliament) {
  GameDate g;
  EXPECT_TRUE(read(Tech::关税, g).ends_with("政治选项卡中查看"));
  EXPECT_TRUE(read(Tech::碳元素, g).ends_with("碳素的上限"));
  // The same record is read again with only the round changed, which ties the extra clause to the
  // round number.
  g.PlayRound = 2;
  EXPECT_TRUE(read(Tech::关税, g).ends_with("，并解锁长期议案.重视贸易"));
  EXPECT_TRUE(read(Tech::碳元素, g).ends_with("，并解锁长期议案.重视建设"));
}

TEST(ResearchTopics, PromiseAWiderFrontierFromTheSeventhWish) {
  GameDate g;
  g.ExpDB[WishCounter::地球愿望链] = 6;
  EXPECT_TRUE(read(Tech::形式主义, g).ends_with("工程总等级"));
  g.ExpDB[WishCounter::地球愿望链] = 7;
  EXPECT_TRUE(read(Tech::形式主义, g).ends_with("工程总等级\n并且使政策.偏远地开发的等级上限提升至3"));
}

}  // namespace
}  // namespace kelvoran
