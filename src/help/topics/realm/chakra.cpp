/*
 * Builds the help topics for 查克拉 trainings and masteries. Nearly all of them are a fixed sentence
 * around a level cap, so small factory functions take the wording and return a topic that looks up
 * the cap when its text is requested. Texts that need research checks or further computed figures
 * have a function of their own. The topics are initialised by position, so they depend on the
 * order of the fields in Topic.
 */
#include <algorithm>

#include "help/topics/topics.h"
#include "interface/advert_rules.h"
#include "platform/text.h"
#include "realm/chakra_trainings.h"

namespace kelvoran {
namespace {

using enum Mastery;

/// The highest level stands between the two pieces.
Topic masteryTopic(Mastery mastery, std::string_view before, std::string_view after) {
  // The lambda copies the string views but not the characters behind them. The pieces must
  // therefore outlive the topic, as string literals do; a view of a temporary string would dangle
  // by the time the text is shown.
  return {cat(nameOf(mastery), "help"),
          [=](const GameDate& g) { return cat(before, highestLevel(g, mastery), after); }};
}

// For masteries that share one pool of levels. The cap printed is that of the single mastery, and
// the sentence adds that all of them together may not exceed 精神时间屋.
Topic limitTopic(Mastery mastery, std::string_view effect) {
  return {cat(nameOf(mastery), "help"), [=](const GameDate& g) {
            return cat(effect, "，上限", highestLevel(g, mastery),
                       "级，名字中带有极限的精神修炼，合计等级不能超过精神时间屋",
                       when(isRevealed(g, 危险修炼精通), "+危险修炼精通"), "的等级");
          }};
}

// The name is copied into the topic, while the effect is kept as a view and must be a literal. The
// resource serves only to look up the cap: topics that speak of the corresponding resource pass
// mana, so the figure shown is the cap for mana.
Topic trainingTopic(std::string_view name, Training training, Resource resource, std::string_view effect) {
  return {std::string(name),
          [=](const GameDate& g) { return cat(effect, "，上限", highestLevel(g, training, resource), "级"); }};
}

// The last clause depends on the highest reachable level and not on the current one. It appears
// from a cap of 101 upwards, because at exactly 100 no level exists to which the fixed price could
// apply.
std::string chakraCapText(const GameDate& g) {
  const int highest = highestLevel(g, Training::cap, chakra);
  return cat("查克拉上限上升10000，上限", highest, "级，10级以后消耗每级变为提升5000",
             when(highest > 100, "，100级以后消耗固定为50万"));
}

// Shows the rule together with its present result. The minutes are limited to 30 here, so a
// huntMinutes of 35 is displayed as 30.
std::string huntText(const GameDate& g) {
  return cat("猎杀勇者时，可以获得【总击杀数*（1+精通等级）】数量的灵魂，上限", highestLevel(g, 猎杀勇者精通),
             "级，每5级提高1分钟吸取查克拉的效果\n当前效果为+", soulsOfKill(g), "灵魂，吸取",
             std::min(huntMinutes(g), 30), "分钟查克拉");
}

// 嘴遁 adds a second resource to the same sentence, which is why this mastery cannot use
// masteryTopic with its two fixed pieces.
std::string persuasionText(const GameDate& g) {
  return cat("每级提升1000荣誉", when(g.done(Tech::嘴遁), "、哲学"), "上限，减轻1点圣母婊基金会的战力消耗，上限",
             highestLevel(g, 嘴炮精通), "级，50级和100级时各提高一级圣母婊基金会的上限");
}

}  // namespace

Topics chakraTopics() {
  // Where a mastery text gives thresholds, such as the extra policy levels at 50 and 100, they are
  // plain wording and repeat what the policy extras say in theirs. 吟诗的极限 uses masteryTopic
  // although it shares the pool of the other limits, because its sentence always names 危险修炼精通 and
  // ends with a worked example. That example follows log₂(诗学/24): 48 gives 1, 96 gives 2 and 192
  // gives 3. 危险修炼精通 itself has fixed text, since its cap is described by the building that sets it
  // and not by a number.
  return {
      trainingTopic("查克拉生产help", Training::production, chakra, "每秒的查克拉生产+1"),
      trainingTopic("查克拉全局help", Training::production, mana, "对应资源的全局生产+1%"),
      {"查克拉上限help", chakraCapText},
      trainingTopic("查克拉资源上限help", Training::cap, mana, "对应资源的上限上升10000"),
      masteryTopic(仓管技术精通, "农场、伐木场、采石场、铁矿场、魔石矿、煤矿每级提升的资源上限上升1000，上限", "级"),
      masteryTopic(爆裂魔法精通, "每级提升1000魔力上限，并且减轻1点钻研爆裂魔法政策的魔力消耗，上限",
                   "级，50级和100级时各提高一级钻研爆裂魔法的上限"),
      {"猎杀勇者精通help", huntText},
      masteryTopic(博览会精通, "每级减轻1点大型展会政策的文化消耗，上限", "级，50级和100级时各提高一级大型展会的上限"),
      masteryTopic(寻找龙珠精通, "每级减轻100000点“已召唤神龙次数”造成的概率惩罚，不会低于0，上限", "级"),
      masteryTopic(宝具操作精通, "提升一级宝具等级上限，可以与经验.精工叠加，上限", "级"),
      masteryTopic(房地产精通, "提升一级扩建许可上限，可以与经验.土地规划叠加，上限", "级"),
      masteryTopic(自主建设精通, "提升一级自主建设上限，可以与经验.权力下放叠加，上限", "级"),
      {"嘴炮精通help", persuasionText, "魔族多胜于嘴炮，人类常死于话多"},
      masteryTopic(建造神殿精通, "每级使万魔殿合计等级上限+5，建造神殿精通的上限为", "级"),
      masteryTopic(祭祀精通,
                   "根据万魔殿中各项神殿历史最高等级的合计数值，每级提升祭祀精通等级*1000的查克拉上限，"
                   "祭祀精通的上限为",
                   "级"),
      masteryTopic(工程整理精通, "每级使工程提升库存上限的效果+10000，工程整理精通的上限为", "级"),
      masteryTopic(适应性精通, "每级使位面斥力造成的影响-1%，适应性精通的上限为", "级，超过20级后，消耗不再增加"),
      masteryTopic(救济难民精通, "每级减轻1点军事设施对难民援助消耗的影响（但消耗不会低于150），上限",
                   "级，50级和100级时各提高一级难民援助的上限"),
      limitTopic(宝具操作极限, "每级提升1级奇迹宝具等级上限，但是宝具效果造成的全局倍率提升，合计值减少5%"),
      limitTopic(轮回的极限,
                 "每级使时之沙重置时，根据周目数获得的经验上限提升1，"
                 "<color='blue'>这个效果在当周目完成结局后才会生效</color>"),
      limitTopic(偷懒的极限, "每级使自主建设上限提升1，全局倍率衰减上限+3%，全局倍率效果在研发闭关修练后才会生效"),
      masteryTopic(开会精通, "防止开会时睡着的技能，每级增加10参议院点数，提升0.01众议院发言权，开会精通上限", "级"),
      masteryTopic(政务精通, "提升部分设施产生的参议院点数，政务精通上限", "级"),
      masteryTopic(神话精通, "每级使魔教等级和潘多拉魔盒，对万魔殿等级上限的提升效果+1，神话精通上限", "级"),
      {"危险修炼精通help",
       "使名字中带有极限的精神修炼，合计上限加上本项目的数值\n"
       "如果与精神时间屋合计超过20级，则超出部分每级提升1%全局倍率\n"
       "危险修炼精通上限为工程.精神时间屋的等级"},
      masteryTopic(吟诗的极限, "使根据诗学获得的经验，计算时，所需诗学除数-1，所有史诗材料工艺难度-100，上限",
                   "级，名字中带有极限的精神修炼，合计等级不能超过精神时间屋+危险修炼精通的等级\n\n"
                   "例：本项目Lv1时，诗学公式变为log₂(诗学/24)，达到48、96、192、"
                   "384...时经验+1）"),
      masteryTopic(程序员精通,
                   "每级使霸业.计算机的等级上限提升1级，每5级使霸业.树形图设计者等级上限提升1级，程序员精通上限",
                   "级，超过5级后消耗不再增加"),
      masteryTopic(调停精通,
                   "每级工程.调停局可以产生与本项目等级相同的众议院席位，这个效果产生的席位最多不会超过100个，"
                   "不计算进众议院日常的上限中，调停精通上限为",
                   "级"),
      masteryTopic(电子挖矿精通, "每级使史诗材料.以太币需求的演算力-1，使工艺难度起始递增条件+10，电子挖矿精通上限为",
                   "级"),
      masteryTopic(睡觉精通,
                   "每级使魔王城睡眠促进委员会的生产力消耗-1，50级时额外提升一级其等级上限，"
                   "如果离线时间超过8小时，额外一次性获得睡觉精通等级*1000的查克拉\n"
                   "睡觉精通上限为",
                   "级\n\n离线时间会计算资本主义之力的效果，例如资本主义之力剩余14400时，实际7小时就会触发"),
      masteryTopic(四天王精通, "每级使四天王训练中全部个体的等级上限提升1级\n四天王精通上限为",
                   "级\n如果精神时间之屋等级大于10级，则四天王精通10级时效果变为等级上限提升精神时间之屋的等级"),
      masteryTopic(橡皮图章精通,
                   "将自己手下安排在议会中，他们会积极同意你提出的议案\n"
                   "每级额外提升1个众议院席位，不计算进众议院日常的上限中，橡皮图章精通上限为",
                   "级"),
      masteryTopic(谋划精通, "每级提升10%经验项目.物资管理和谋略的效果（对演算力的增益小数点后舍去），谋划精通上限为",
                   "级，每级消耗上升100,0000"),
      masteryTopic(做假账精通,
                   "做假账精通的全部效果需要在研发形式主义后生效\n"
                   "每级在时之沙结算时，会额外计算1级工程合计等级和40级以上设施数，计算万魔殿提供的查克拉时，"
                   "额外计算1级合计等级（不占用上限），做假账精通上限为",
                   "级"),
      masteryTopic(预言精通, "增加可以使用的阿卡纳预言合计上限，上限", "级"),
  };
}

}  // namespace kelvoran
