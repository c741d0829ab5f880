/*
 * Builds the help topics for the policy extras, whose texts revolve around producing 查克拉. A
 * constant table pairs each extra with a function that writes its text, and the topic passes the
 * extra's own id back into that function. Prices, level caps and upkeep are asked from the rules
 * at display time, while the effects and the influence of masteries are fixed wording. Most of the
 * shared phrasing sits in the opening and the two small helpers after it.
 */
#include "core/state/numbers.h"
#include "governance/policies.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// A row has to stay a literal type for the table to be constexpr. That is why the extra line is a
// plain pointer and the text a function pointer.
struct ExtraWording {
  PolicyExtra id;
  // Receives the id as an argument because only lambdas without captures convert to a function
  // pointer.
  std::string (*text)(const GameDate&, PolicyExtra);
  const char* secondLine = "";
  int picture = 0;
};

/// The price and the name; at the highest level only the name, and what joins it to the rest.
std::string opening(const GameDate& g, PolicyExtra extra, std::string_view joinAtCap = {}) {
  // Checked before a price is requested, since the highest level has no upgrade to offer. The
  // joint lets the name run into what follows: 难民援助 passes a comma, and 魔王城睡眠促进委员会 passes 是 so
  // that its name becomes the subject of the sentence.
  if (maxed(g, extra)) return cat(nameOf(extra), joinAtCap);
  // The cost is copied because the price it comes from is a temporary that ends with this
  // statement. Only the first currency is shown, so an extra priced in several would be described
  // incompletely.
  const Cost cost = *nextPrice(g, extra).begin();
  return cat("花费", cost.amount, nameOf(cost.currency), "，升级", nameOf(extra), "，");
}

// The reminder is dropped at the highest level, like the price, so it accompanies only texts that
// still offer an upgrade.
std::string bonusNote(const GameDate& g, PolicyExtra extra) {
  return when(!maxed(g, extra), "<color='blue'>（消耗也会受全局倍率影响）</color>");
}

// Once 收容设施 is researched, each 避难所 replaces 1 gold of the upkeep with 3 food. With 180 gold due
// and 10 refuges the text asks for 170 gold and 30 food; without the research it asks for the full
// 180 gold and the refuges are not looked at.
std::string refugeeUpkeep(const GameDate& g) {
  const Wide goldDue = upkeepOf(g, PolicyExtra::难民援助);
  if (!g.done(Tech::收容设施)) return cat("消耗", goldDue, "黄金");
  const Wide refuges = g.level(Building::避难所);
  return cat("消耗", goldDue - refuges, "黄金、", 3 * refuges, "食物");
}

constexpr ExtraWording wordings[] = {
    {.id = PolicyExtra::钻研爆裂魔法,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           return cat(
               opening(g, extra), "上限为", highestLevel(g, extra), "级，每级每秒消耗", upkeepOf(g, extra), "魔力",
               bonusNote(g, extra),
               "，生产1查克拉，魔力产量大于0时才生效，每一级爆裂魔法精通减少1点魔力消耗，每50级精通提升1等级上限");
         },
     .secondLine = "以魔王之名，汇聚深渊的赤红与漆黑，将眼前的一切化为灰烬！"},
    {.id = PolicyExtra::大型展会,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           return cat(opening(g, extra), "上限为", highestLevel(g, extra), "级，每级每秒消耗", upkeepOf(g, extra),
                      "文化", bonusNote(g, extra),
                      "，生产1查克拉，文化产量大于0时才生效，每一级博览会精通减少1点文化消耗，每50级精通提升1等级上限");
         },
     .secondLine = "龙癌同好会 巴哈姆特X法芙娜 的新刊将于魔大祭3发表"},
    {.id = PolicyExtra::魔庆节,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           // This extra is paid for with the global multiplier instead of a resource, so there is
           // no upkeep to print and bonusNote does not apply.
           return cat(opening(g, extra), "上限为", highestLevel(g, extra),
                      "级，设立节日给魔族放假，每级减少50%全局倍率，生产1查克拉");
         },
     .secondLine = "人类奴隶是否享有假期可以由奴隶主自行安排"},
    {.id = PolicyExtra::圣母婊基金会,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           return cat(opening(g, extra), "上限为", highestLevel(g, extra), "级，宣扬热爱和平的思想，每级消耗",
                      upkeepOf(g, extra), "战力", bonusNote(g, extra),
                      "，生产1查克拉，战力产量大于0时才生效，每级嘴炮精通减轻1点战力消耗，每50级精通提升一级上限");
         },
     .secondLine = "暴力是人类唯一理解的语言，但我们是魔族，与人类不同，战争只会形成无尽的仇恨连锁"},
    {.id = PolicyExtra::现视研,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           // 演算力 is outside the global multiplier according to the global bonus page, so bonusNote
           // would be wrong here.
           return cat(
               opening(g, extra), "上限为", highestLevel(g, extra),
               "级\n研究综合性现代视觉艺术文化，观察其普遍性及独有性，与高次元位面呈现出不同的物理特质及社会形态，结合创作者的表达意愿与实际制作工艺、帧数表现、音频波适应性等多方面因素，从而分析对魔族造成影响的机构\n每级消耗",
               upkeepOf(g, extra), "演算力，生产1查克拉，只在演算力大于0时生效");
         },
     .secondLine = "简单地说就是动画鉴赏"},
    {.id = PolicyExtra::难民援助,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           return cat(
               opening(g, extra, "，"), "上限为", highestLevel(g, extra), "级，援助被人类迫害而失去家园的魔族，每级",
               refugeeUpkeep(g),
               "，生产1查克拉，黄金产量大于0时才生效\n每级军营、海贼船、军事演习都会增加1黄金的消耗，每级救济难民精通能减轻1点上述影响（但消耗不会低于150），每50级精通提升一级上限");
         },
     .secondLine = "也许产生难民的原因不只在人类？"},
    {.id = PolicyExtra::偏远地开发,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           // The additional repulsion starts at the second active level, so its clause and the
           // current total are shown only once the cap allows more than one level.
           return cat(opening(g, extra), "上限为", highestLevel(g, extra),
                      "级，开发偏僻地区，但由于交通不便等因素非常困难，每级增加50%位面斥力的影响，生产1查克拉",
                      when(highestLevel(g, extra) > 1,
                           "，如果实施等级为2级以上，则每一级会额外增加豆腐渣工程等级的斥力影响（目前合计产生位面斥力",
                           frontierRepulsion(g), "）"));
         }},
    {.id = PolicyExtra::魔王城睡眠促进委员会,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           return cat(opening(g, extra, "是"), "由被绑架的人类公主在魔王城中建立的组织，上限为", highestLevel(g, extra),
                      "级\n每级消耗", upkeepOf(g, extra), "生产力，生产1查克拉，只在生产力产量大于0时生效");
         },
     .picture = 20},
    {.id = PolicyExtra::禁断研究室,
     .text =
         [](const GameDate& g, PolicyExtra extra) {
           return cat(opening(g, extra), "处理具体内容不便公开的研究项目，上限为", highestLevel(g, extra),
                      "级\n每级消耗", upkeepOf(g, extra), "灵魂，生产1查克拉，只在灵魂产量大于0时生效");
         }},
};

}  // namespace

Topics policyExtraTopics() {
  Topics topics;
  // The topic name is derived from the id, so adding a row to the table is enough to add a topic.
  for (const ExtraWording& wording : wordings) {
    topics.push_back({.name = cat(nameOf(wording.id), "help"),
                      .text = [wording](const GameDate& g) { return wording.text(g, wording.id); },
                      .secondLine = wording.secondLine,
                      .picture = wording.picture});
  }
  return topics;
}

}  // namespace kelvoran
