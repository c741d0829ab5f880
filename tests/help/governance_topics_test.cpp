/*
 * Compares the topics of policies, extras, religious activities, bills and poetry with what the
 * rules charge, grant or allow. The usual course is to read the topic, press the button that does
 * the deed and work out the price from the change in the record. Reading comes first, since the
 * deed can change the level that the topic describes.
 */
#include "governance/bills.h"
#include "governance/faith.h"
#include "governance/round_experience.h"
#include "support/play.h"

namespace kelvoran {
namespace {

constexpr int plenty = 1'000'000'000;

class GovernanceTopics : public Play {
 protected:
  std::string read(std::string_view item) {
    player.press(cat(item, "help"));
    return player.message();
  }

  /// Buys from full stores, and tells what was taken of the first resource that paid.
  Cost charged(const std::string& button) {
    g().stock.fill(plenty);
    player.press(button);
    for (const Resource resource : ordinaryResources()) {
      // The search stops at the first resource that fell, so a price in two currencies is reported
      // by one of them. If nothing was taken, the result is zero chakra.
      if (g().stock[resource] < plenty) return {resource, plenty - g().stock[resource]};
    }
    return {chakra, 0};
  }
};

TEST_F(GovernanceTopics, APolicyChargesWhatItsTopicSaid) {
  g().perks[Perk::节约] = 3;
  for (const Policy policy : all<Policy>()) {
    g().Politics[policy].owned = 7;
    const std::string text = read(nameOf(policy));
    // The policy's number and the digit 1 run together into a single argument: policy 3 would give
    // SwitchPolitics(31).
    const auto [currency, amount] = charged(cat("SwitchPolitics(", number(policy), "1)"));
    // This policy is paid in two resources, of which charged returns one, so its currencies are
    // spelled out here.
    const std::string_view paid = policy == Policy::文艺创作 ? "科学和魔力" : nameOf(currency);
    EXPECT_TRUE(text.starts_with(cat("花费", ShowNum(amount), paid, "，升级", nameOf(policy)))) << text;
  }
}

TEST_F(GovernanceTopics, AnExtraChargesWhatItsTopicSaidAndNamesNoPriceAtItsCap) {
  for (const PolicyExtra extra : all<PolicyExtra>()) {
    g().PoliticsEX[extra].owned = 0;
    const std::string text = read(nameOf(extra));
    const auto [currency, amount] = charged(cat("buttonPoliticsEX", number(extra)));
    EXPECT_TRUE(text.starts_with(cat("花费", amount, nameOf(currency), "，升级", nameOf(extra)))) << text;
    // The purchase above has brought the extra from 0 to its cap, so the topic now opens with the
    // name instead of a price.
    EXPECT_TRUE(read(nameOf(extra)).starts_with(nameOf(extra)));
  }
}

TEST_F(GovernanceTopics, ALockedItemReadsAsAtLevelZero) {
  EXPECT_EQ(read("食物配给"),
            "花费5000食物，升级食物配给政策，政策等级没有上限，但是每次升级消耗都是上一级的1.4倍，每级每秒消耗5食物，"
            "生产1文化，仅在现有资源大于消耗量60倍时才工作，可以控制实施等级");
  EXPECT_TRUE(read("大型展会").starts_with("花费500000文化"));
}

TEST_F(GovernanceTopics, AnActivityTradesWhatItsTopicSaid) {
  g().ReligionLevel = 10;
  for (const ActivityRow& activity : activities()) {
    const std::string text = read(activity.name);
    // Empty stores make whatever is there afterwards the yield of the activity, just as the drop
    // from 50,000 is its cost in faith.
    g().stock.fill(0);
    g().AllFaith = 50'000;
    player.press(cat("SwitchReligion(", number(activity.id), "2)"));
    EXPECT_TRUE(text.starts_with(cat("消耗", 50'000 - g().AllFaith, "信仰池"))) << text;
    for (const Resource resource : ordinaryResources()) {
      if (g().stock[resource] == 0) continue;
      EXPECT_TRUE(text.ends_with(cat("获得", g().stock[resource], nameOf(resource)))) << text;
    }
  }
}

TEST_F(GovernanceTopics, ABillStopsAtTheLevelThatItsTopicStates) {
  for (const Bill bill : allBills()) {
    player.press(topicOf(bill));
    const std::string text = player.message();
    EXPECT_NE(text, "error");
    if (text.find("最高") == std::string::npos) continue;
    EXPECT_NE(text.find(cat("最高", highestLevel(g(), bill), "级")), std::string::npos) << text;
  }
}

TEST_F(GovernanceTopics, ThePoetryMilestoneCountsAsTheRoundsEndPays) {
  g().state(Tech::科技革命) = 1;
  // Measures of poetry, 25 each: a milestone at every power of two, counted exactly however large.
  const std::pair<Wide, int> cases[] = {
      {49, 0}, {50, 1}, {99, 1}, {100, 2}, {25 * 1'048'575, 19}, {25 * 2'097'151, 20}, {25 * 16'777'215, 23}};
  // The count is the whole part of the base-two logarithm of the measures: 100 / 25 = 4 gives 2.
  // The large cases lie one measure below a power of two, where a logarithm in single precision
  // could round up, as from just under 24 to 24.
  for (const auto& [poetry, milestones] : cases) {
    g().Poetry = poetry;
    player.press("史诗里程碑help");
    EXPECT_NE(player.message().find(cat("\n可获得经验和魔典：", milestones, "\n")), std::string::npos) << poetry;
    EXPECT_NE(experienceBreakdown(g()).find(cat("诗学加成：+", milestones, "\n")), std::string::npos) << poetry;
  }
}

}  // namespace
}  // namespace kelvoran
