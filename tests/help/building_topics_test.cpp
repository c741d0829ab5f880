/*
 * Holds the help topics of buildings against what a purchase really does. For a building at a
 * given level the fixture reads the topic, buys one level from full stores and words the missing
 * resources in the same form as the topic, while priceIn parses the price out of the text, so that
 * the two sets can be compared. The topic has to be read before the purchase, because buying
 * raises the level and with it the price.
 */
#include <algorithm>
#include <set>

#include "core/buildings/buildings.h"
#include "core/state/numbers.h"
#include "help/help.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class BuildingTopics : public Play {
 protected:
  std::string topicAt(Building building, int level) {
    g().level(building) = level;
    player.links().useHelp.SwitchHelp(cat(rowOf(building).handler, "help"));
    return player.links().useHelp.helpPanelTxt.text();
  }

  void openTier(Building building, const BuildingTier& tier) {
    if (const Tech* research = std::get_if<Tech>(&tier.needs)) g().state(*research) = 1;
    if (std::holds_alternative<OwnPermit>(tier.needs)) g().Extension[building] = true;
  }

  /// Buys a level, and words what was taken as the topic does: each resource with its amount.
  std::set<std::string> purchase(Building building) {
    // Filling every store to the maximum makes any price payable and lets the difference
    // afterwards stand for the price. An empty result means that nothing was bought, which is how
    // a full building is recognised.
    g().stock.fill(maxInt);
    player.links().useBuildings.SwitchBuild(building);
    std::set<std::string> taken;
    for (const Resource resource : all<Resource>()) {
      if (g().stock[resource] < maxInt) taken.insert(cat(maxInt - g().stock[resource], nameOf(resource)));
    }
    return taken;
  }
};

/// The resources that a text asks for before it names the deed, each with the last number that stands before it.
std::set<std::string> priceIn(std::string_view text) {
  std::set<std::string> price;
  std::string amount;
  if (!text.starts_with("花费")) return price;
  text.remove_prefix(std::string_view("花费").size());
  const auto skip = [&](std::string_view word) {
    const bool found = text.starts_with(word);
    if (found) text.remove_prefix(word.size());
    return found;
  };
  // Each pass strips a number, a resource and a joint from the front, and the loop ends when a
  // pass strips nothing. The amount outlives its pass, so "12000魔力和石材" yields 12000魔力 and then
  // 12000石材; the words after the price match nothing and stop it.
  for (std::size_t left = 0; left != text.size();) {
    left = text.size();
    if (const std::size_t digits = text.find_first_not_of("0123456789,"); digits > 0) {
      amount = text.substr(0, digits);
      // The amount must be skipped while it still has its commas, or it would no longer match the
      // text.
      skip(amount);
      std::erase(amount, ',');
    }
    for (const Resource resource : all<Resource>()) {
      if (!skip(nameOf(resource))) continue;
      price.insert(cat(amount, nameOf(resource)));
      break;
    }
    for (const char* joint : {"和", "、", "，"}) skip(joint);
  }
  return price;
}

TEST_F(BuildingTopics, NameExactlyWhatIsTakenAtTheEdgesOfEveryTier) {
  for (const BuildingRow& row : buildingRows()) {
    g().techs.fill(-1);
    for (auto tier = row.tiers.begin(); tier != row.tiers.end(); ++tier) {
      SCOPED_TRACE(cat(row.handler, " from ", tier->from));
      // A later tier is first met with its requirement unfulfilled: the building has to read as
      // full at that level and sell nothing. Opening the tier earlier would defeat this check.
      if (tier->from > 0) {
        EXPECT_TRUE(topicAt(row.id, tier->from).starts_with(cat("已满级（Lv", tier->from, "），")));
        EXPECT_TRUE(purchase(row.id).empty());
      }
      openTier(row.id, *tier);
      // A tier ends where the next one begins, the last one at the cap. A building without a cap
      // is tried up to 25 levels into its last tier.
      const int end = tier + 1 == row.tiers.end() ? row.cap.value_or(tier->from + 25) : tier[1].from;
      for (const int level : {tier->from, tier->from + 1, end - 1}) {
        const std::string text = topicAt(row.id, level);
        EXPECT_EQ(priceIn(text), purchase(row.id)) << text;
        EXPECT_EQ(g().level(row.id), level + 1);
      }
    }
    if (row.cap) {
      EXPECT_TRUE(topicAt(row.id, *row.cap).starts_with(cat("已满级（Lv", *row.cap, "），"))) << row.handler;
    }
  }
}

TEST_F(BuildingTopics, TellTheEffectOfTheTierWithTheLevelsThatOthersLend) {
  EXPECT_EQ(topicAt(Building::史莱姆, -1), "");
  EXPECT_EQ(topicAt(Building::史莱姆, 0), "花费20魔力饲养一批史莱姆，史莱姆每秒生产1食物");
  EXPECT_EQ(topicAt(Building::史莱姆, 10), "已满级（Lv10），史莱姆每级每秒生产1食物");

  g().Engineer[Project::脚手架].level = 4;
  // The lighthouse's own level 2 and the 4 levels of 脚手架 make the total of 6 in the text.
  EXPECT_EQ(topicAt(Building::灯塔, 2),
            "花费12000魔力和石材，升级灯塔，灯塔每秒生产1魔力1科学，并提高2000科学上限，"
            "每一级脚手架额外提高一级灯塔效果（目前合计为6）");

  g().ParliamentLvLong[LongBill::女武神契约] = 3;
  EXPECT_TRUE(topicAt(Building::方尖碑, 1)
                  .ends_with("\n由于议案.女武神契约的效果，每级额外消耗6战力，提升3级万魔殿合计等级上限"));
}

TEST_F(BuildingTopics, AFullBuildingIsToldTheEffectThatItWasBoughtFor) {
  EXPECT_TRUE(topicAt(Building::植物园, 10).ends_with("提升10000木材上限"));
  openTier(Building::拉比林斯城, rowOf(Building::拉比林斯城).tiers[1]);
  EXPECT_NE(topicAt(Building::拉比林斯城, 20).find("每级生产1食物、灵魂"), std::string::npos);
}

TEST_F(BuildingTopics, AnOverflowingPriceIsPrintedAsItIsAsked) {
  // A growth of 1.2 per level over 1,000 levels far exceeds an int, so the price stops at
  // 2147483647, printed in groups of four digits.
  EXPECT_EQ(topicAt(Building::巴别塔, 1'000),
            "花费21,4748,3647生产力，升级巴别塔，巴别塔没有等级上限，但是每次升级消耗都是上一级的1.2倍，"
            "每级每秒生产1文化，并增加1000文化上限");
}

}  // namespace
}  // namespace kelvoran
