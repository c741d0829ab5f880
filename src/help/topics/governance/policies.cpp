/*
 * Builds one help topic per policy by joining a common opening, which gives the price and title or
 * says that the policy is at its highest level, with an effect text specific to that policy. The
 * joining happens inside the topic's text function, so price, level and research are current
 * whenever it runs. Small helpers supply clauses that several policies share, such as cost growth,
 * the stock condition and card effects. Since the pieces are simply concatenated, punctuation is
 * part of their contract: a clause brings its own leading comma or line break.
 */
#include <algorithm>

#include "core/state/growth.h"
#include "core/state/numbers.h"
#include "governance/policies.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// One row of the policy table. The effect may be a fixed string or a function of the game date,
// and both are called the same way with the facts when the topic is shown.
struct PolicyWording {
  Policy id;
  /// Follows the price and the policy's title.
  Live<std::string> effect;
  const char* secondLine = "";
};

// Shared by the policies that stop when stock runs low. For example, 伐木队 at level 10 uses 50战力 per
// second, so by this rule it works only while more than 3000 is in stock. Policies with another
// condition word it themselves.
constexpr std::string_view needsStock = "，仅在现有资源大于消耗量60倍时才工作，可以控制实施等级";

// For policies without a level limit. The factor is the same Creep2 that the global bonus page
// prints as the policy cost growth, so both pages agree.
std::string growthNote(const GameDate& g) {
  return cat("，政策等级没有上限，但是每次升级消耗都是上一级的", growth(g).Creep2, "倍");
}

// Empty until 名匠工器 has a level above 0, so callers can insert it unconditionally. The ceiling of
// +9 is stated in words and not computed.
std::string toolsNote(const GameDate& g) {
  return when(g.level(Artefact::名匠工器) > 0, "，每一级名匠工器额外提升1的产量（上限+9）");
}

// The upright card doubles output; the reversed one doubles consumption and makes the effect
// follow the highest level instead of the active one. With neither, the result is empty. Both
// notes start with a line break, so this belongs at the end of a text.
std::string deathNote(const GameDate& g) {
  if (g.upright(Card::死神)) return "\n由于阿卡纳预言.死神的效果，产量变成2倍";
  return when(g.reversed(Card::死神),
              "\n由于阿卡纳预言.死神的效果，消耗变成2倍，并且无视实施等级，只根据最大等级判定效果");
}

// The maxed check comes first, so a next price is requested only while there is a next level. Only
// the amount of the first cost is printed, followed by the names of all currencies, which reads
// correctly only as long as a policy asks the same amount of each.
std::string opening(const GameDate& g, Policy policy) {
  if (maxed(g, policy)) return "已满级";
  const Price price = nextPrice(g, policy);
  return cat("花费", ShowNum(price.begin()->amount), currenciesOf(policy, "和"), "，升级", titleOf(g, policy));
}

// Returns the table by value, so its rows live only as long as the caller keeps the vector.
std::vector<PolicyWording> wordings() {
  return {
      {.id = Policy::食物配给,
       .effect =
           [](const GameDate& g) {
             // 饮食文化 doubles both sides and keeps the ratio of 5 food to 1 culture. At level 6 the
             // text amounts to 30 food for 6 culture without it, and to 60 food for 12 culture
             // plus 2 honour with it.
             const bool cuisine = g.done(Tech::饮食文化);
             return cat(when(!cuisine, "政策"), growthNote(g),
                        cuisine ? "，每级每秒消耗10食物，生产2文化" : "，每级每秒消耗5食物，生产1文化",
                        when(g.done(Tech::佈施), "和信仰"), when(cuisine, "，每3级生产1荣誉"), needsStock);
           }},
      {.id = Policy::伐木队,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗5战力，生产1木材", toolsNote(g), needsStock);
           }},
      {.id = Policy::挖矿队,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗10战力，生产1石材1铁", toolsNote(g), needsStock);
           }},
      {.id = Policy::建材采购,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗1黄金，获得5木材5石材5铁", needsStock,
                        when(g.done(Tech::商队), "，每一级最大等级提升1000黄金上限"));
           }},
      {.id = Policy::魔石采购,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗1黄金，获得5魔石", needsStock,
                        when(g.done(Tech::商队), "，每一级最大等级提升1000黄金上限"));
           }},
      {.id = Policy::文艺创作,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗3科学和魔力，生产", g.done(Tech::同人志) ? 3 : 1, "文化",
                        when(g.done(Tech::重小说), "、1哲学，最大等级提升5000文化和哲学上限"), needsStock);
           }},
      {.id = Policy::魔石作坊,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗5魔力和石材，生产1魔石", toolsNote(g), needsStock,
                        "，每一级最大等级可以提升3000魔石上限");
           }},
      {.id = Policy::奴隶买卖,
       .effect =
           [](const GameDate& g) {
             // A negative level counts as 0; otherwise -1 would show a price of 32 culture.
             const int committee = std::max(g.level(Facility::三百魔委员会), 0);
             // The price falls by 2 culture per committee level and then stays at 10: level 0
             // gives 30, level 4 gives 22 and level 9 gives 12. From level 10 the policy yields
             // souls as well as gold, 1 of each, and from level 20 it yields 2 of each.
             const std::string exchange = committee < 10 ? cat(30 - 2 * committee, "文化，赚取1黄金")
                                                         : cat("10文化，生产", committee >= 20 ? 2 : 1, "黄金和灵魂");
             return cat(growthNote(g), "，每级每秒消耗", exchange, needsStock,
                        "，每一级最大等级可以提升1000生产力和黄金上限");
           }},
      {.id = Policy::雇佣劳工,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗1黄金，获得5生产力", needsStock,
                        "，每一级最大等级可以提升2000生产力上限");
           }},
      {.id = Policy::贵金属采购,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗15魔石，获得1黄金、氪金",
                        when(g.done(Tech::放射物运输), "、放射素"), needsStock);
           }},
      {.id = Policy::圣女审判,
       .effect =
           [](const GameDate& g) {
             // The converted form is a different deal, not an addition: it no longer consumes
             // culture, has no stock condition and raises the 万魔殿 total cap. It therefore returns
             // a complete text of its own.
             if (saintsConvert(g)) {
               return cat("，感化原本邪恶的异教徒，使其改过自新加入魔教", growthNote(g),
                          "\n每级每秒消耗5科学，生产1信仰和灵魂，最大等级每级提升2点万魔殿合计上限");
             }
             // The hint about the coming conversion can appear only in this unconverted form,
             // because the other branch has already returned.
             return cat("，将与自己宗教意见不同的对象视作异端，处于火刑，但是学术派认为这有背于科学和道德",
                        growthNote(g), "\n每级每秒消耗5科学和文化，获得1信仰和灵魂", needsStock,
                        when(conversionWished(g), "\n如果魔教等级大于10，政策将升级为圣女入教"));
           }},
      {.id = Policy::开放地下城,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒",
                        g.done(Tech::大秘境) ? "每级消耗10战力3黄金，生产2灵魂1魔水晶" : "消耗10战力1黄金，生产2灵魂",
                        needsStock);
           }},
      {.id = Policy::饲养奇美拉,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗10科学和食物，生产10战力1灵魂", needsStock);
           }},
      {.id = Policy::矮人铁匠铺,
       .effect =
           [](const GameDate& g) { return cat(growthNote(g), "，每级每秒消耗1黄金，生产5魔力和战力", needsStock); }},
      {.id = Policy::偷袭,
       .effect =
           [](const GameDate& g) {
             return cat(
                 growthNote(g), "，每级每秒消耗", g.done(Tech::潜入作战) ? 5 : 10, "信仰，生产1演算力",
                 when(g.done(Tech::人类伪装), "，如果有等级相当的忍者村或暗部在运作，则各增加1点偷袭生产的演算力"),
                 needsStock);
           }},
      {.id = Policy::寻找龙珠,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g),
                        "，每级每秒消耗10演算力，能有机会寻找到龙珠，详见霸业.龙珠的说明，可以控制实施等级");
           }},
      {.id = Policy::弗兰肯奖委员会,
       .effect =
           [](const GameDate& g) {
             return cat(growthNote(g), "，每级每秒消耗5黄金，生产1荣誉", when(g.done(Tech::唯心主义), "和哲学"),
                        "，每级最大等级提升5000荣誉上限，只有剩余资源大于60倍消耗时有效");
           }},
      {.id = Policy::抗人雷剧,
       .effect =
           [](const GameDate& g) {
             return cat("，以夸张的艺术表现手法歌颂魔族与人类奋战的故事", growthNote(g),
                        "，每级每秒消耗10文化，生产1荣誉，只有剩余资源大于60倍消耗时有效");
           },
       .secondLine = "我爷爷9岁就被人类无情杀害了"},
      {.id = Policy::激光加工,
       .effect =
           "，每级最大等级提升5000氪金、魔水晶、放射素上限，如果有与实施等级相当的激光发射器在工作，则每级消耗3石材、铁、魔石，生产1氪金、魔水晶、放射素"},
      {.id = Policy::人类补完计划,
       .effect =
           [](const GameDate& g) {
             return cat("，将邪恶的人类无害化处理，使他们的灵魂回归大自然，每级消耗5科学，生产1灵魂",
                        when(g.done(Tech::唯心主义), "和哲学"), "，并提升NERV的效果，最大等级提升5000灵魂和荣誉上限",
                        deathNote(g));
           }},
      {.id = Policy::次元调查队,
       .effect =
           [](const GameDate& g) {
             return cat("，每级消耗", g.done(Tech::潜入作战) ? 5 : 10,
                        "演算力，减轻1%位面斥力带来的影响，仅在演算力0以上时生效");
           }},
      {.id = Policy::新元素合成,
       .effect =
           "，最大等级每级提升5000放射素和光子上限，如果有对应等级的粒子对撞机在工作，则每级消耗10演算力，生产2放射素，仅在电力和演算力都在0以上时生效"},
      {.id = Policy::强制开采,
       .effect = "，强行在其他次元开采矿物，每级每秒生产1氪金、魔水晶、放射素，但是会增加2%位面斥力造成的影响"},
      {.id = Policy::钻研核融术,
       .effect =
           "，每级未启用的钻研核融术每秒生产1魔力，每级启用中的钻研核融术每秒消耗10魔力，增加5%放射素全局倍率，魔力产量大于0时才生效"},
      {.id = Policy::钻研神圣,
       .effect =
           "，每级未启用的钻研神圣每秒生产1魔力，每级启用中的钻研神圣每秒消耗10魔力，增加5%信仰全局倍率，魔力产量大于0时才生效"},
      {.id = Policy::杠精研讨会,
       .effect =
           "，对现有学说进行否定的组织，每级每秒消耗10科学，生产1哲学和演算力，仅在剩余科学大于60倍消耗时才生效，最大等级每级提升10000哲学上限",
       .secondLine = "我已发明永动机，不服来辩！"},
      {.id = Policy::密码编译组,
       .effect =
           "，研究密码的编译和破译，每级未启用的密码编译组生产1演算力，每级启用的密码编译组消耗1演算力，生产1哲学，仅在演算力大于0时有效，最大等级每级提升5000科学和哲学上限",
       .secondLine = "↑ ↑ ↓ ↓ ← → ← →BA"},
      {.id = Policy::核废料回收,
       .effect =
           "，每级每秒消耗10科学，使核裂变发电的放射素总消耗减轻2（不会低于0，并且不降低发电量），最大等级每级提升5000放射素上限"},
      {.id = Policy::翻译人类文献,
       .effect = "，每级每秒消耗10演算力，生产1荣誉和哲学，演算力大于0时才有效，最大等级每级提升5000文化上限"},
      {.id = Policy::圣杯战争,
       .effect =
           [](const GameDate& g) {
             return cat(
                 "，举办一场使人类为了一个具体功能不详的圣杯而互相残杀的活动，每级每秒消耗10演算力，生产1灵魂、信仰，演算力大于0时才有效，最大等级每级提升2级万魔殿合计上限",
                 deathNote(g));
           }},
      {.id = Policy::Fami通,
       .effect =
           "，历史悠久的游戏杂志，最著名的部分是会给即将发售的游戏评分，但被读者指出分数会受到游戏本身以外因素的影响？\nFami通的等级上限为40级，使用等级小于39时，每级消耗5文化，生产1黄金和氪金；40级时，效果变为消耗200文化和黄金，生产1查克拉"},
      {.id = Policy::大头菜交易所,
       .effect =
           [](const GameDate& g) {
             // Kept in one constant because the same sentence is shown either as the active rule
             // or greyed out above the rule that replaces it.
             constexpr std::string_view trade =
                 "每级消耗10食物，生产1黄金，如果有对应等级的食戟在运作，则额外生产1黄金";
             const bool imported = g.ParliamentLvShort[ShortBill::粮食进口] > 0;
             // The explicit std::string gives both branches an owning string. With a bare
             // string_view the whole expression would become a view into the temporary built by
             // cat.
             return cat("，交易一种高风险的经济商品，",
                        imported ? cat("<color=grey>", trade,
                                       "</color>\n由于短期议案.粮食进口的效果，每级消耗1黄金，生产5食物")
                                 : std::string(trade));
           }},
      {.id = Policy::大促销,
       .effect = "，通过降低价格，促进商品流通，每级消耗1黄金，生产1氪金，最大等级提升5000黄金和氪金上限"},
      {.id = Policy::环境治理, .effect = "，每级消耗5木材，减小2%位面斥力的影响，最大等级提升5000木材、石材、碳素上限"},
  };
}

}  // namespace

Topics policyTopics() {
  Topics topics;
  // The vector returned by wordings() lives exactly as long as this loop, so nothing stored in a
  // topic may refer to its rows.
  for (const PolicyWording& wording : wordings()) {
    // The text function captures its row by copy because it runs after the loop has ended; a
    // reference capture would dangle. The opening is placed before the effect, which is why
    // effects begin with a comma or a word that continues the title.
    topics.push_back(
        {.name = cat(nameOf(wording.id), "help"),
         .text = [wording](const Facts& facts) { return opening(facts.g, wording.id) + wording.effect(facts); },
         .secondLine = wording.secondLine});
  }
  return topics;
}

}  // namespace kelvoran
