/*
 * Collects the help topics for religion: two written by hand, then one generated for each activity
 * row. Activity texts are composed while the list is built, whereas the text for 魔女教 is worked out
 * when shown because its price changes with progress.
 */
#include "governance/faith.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// An activity without a payout returns early, so payout is dereferenced only when it is present.
std::string describe(const ActivityRow& activity) {
  const std::string price = cat("消耗", activity.price, "信仰池");
  const std::string deed = cat("进行一次", activity.name, "，魔教等级进度条+1");
  if (!activity.payout) return price + deed;
  return cat(price, "，", deed, "，同时获得", activity.payout->amount, nameOf(activity.payout->currency));
}

// An empty price means the highest level has been reached. One amount is printed for both named
// materials, so the price must ask the same of each.
std::string witchCult(const GameDate& g) {
  const std::optional<Price> price = witchCultPrice(g);
  return cat(price ? cat("消耗", price->begin()->amount, "愚者之石和伪典升级魔女教") : "已满级",
             "，魔女教等级上限为3级\n崇拜嫉妒魔女的教派，时之沙结算时，额外获得与魔女教等级相当的魔典");
}

}  // namespace

Topics religionTopics() {
  Topics topics{
      {.name = "贡献信仰help",
       .text = "将现有的信仰投入信仰池，信仰选项卡中的其他项目都消耗信仰池中的信仰进行，信仰池没有上限"},
      {.name = "魔女教help", .text = witchCult},
  };
  for (const ActivityRow& activity : activities())
    topics.push_back({.name = cat(activity.name, "help"), .text = describe(activity)});
  return topics;
}

}  // namespace kelvoran
