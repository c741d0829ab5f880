/*
 * Supplies help topics for realm figures and settings, several of which cannot be upgraded by
 * hand. Entries whose wording depends on progress hold a function of the game date, so levels,
 * research and totals are read when that function runs and not when the table is built; the others
 * hold fixed text. The global bonus entry differs: it needs the economy as well as the date, and
 * writes its page straight into a text field of Help. Rates inside the sentences are literals, so
 * a change to a game rule has to be repeated here by hand.
 */
#include "core/economy/economy.h"
#include "core/state/game_date.h"
#include "core/state/growth.h"
#include "core/state/numbers.h"
#include "governance/realm_figures.h"
#include "help/help.h"
#include "help/topics/topics.h"
#include "research/penalties.h"

namespace kelvoran {
namespace {

// Joins the limit, the shared bonus and the bonus per resource with the three cost factors from
// growth(). The BuffR values are printed untouched because the text announces them as already
// including AllBuff and the falloff; adding AllBuff here would count it twice.
std::string globalBonuses(const Facts& facts) {
  const Economy& economy = facts.economy;
  const Growth factors = growth(facts.g);
  return cat("全局生产倍率将会与资源变化总量乘算（消耗也会受到影响），不会低于-90%，如超过", economy.BuffLimit,
             "%会大幅衰减（超出部分开根号），电力 演算力 查克拉不受全局倍率影响\n目前的加成为\n\n所有资源+",
             economy.AllBuff, "%  以下数据已包含所有资源加成及衰减计算\n魔力+", economy.BuffR[mana], "%    战力+",
             economy.BuffR[power], "%    科学+", economy.BuffR[science], "%    文化+", economy.BuffR[culture],
             "%    \n生产力+", economy.BuffR[productivity], "%   信仰+", economy.BuffR[faith], "%    灵魂+",
             economy.BuffR[soul], "%    荣誉+", economy.BuffR[honor], "%\n哲学+", economy.BuffR[philosophy], "%\n食物+",
             economy.BuffR[food], "%    木材+", economy.BuffR[wood], "%    石材+", economy.BuffR[stone], "%      铁+",
             economy.BuffR[iron], "%  \n魔石+", economy.BuffR[masi], "%    黄金+", economy.BuffR[gold], "%    氪金+",
             economy.BuffR[kr], "%\n魔水晶+", economy.BuffR[crystal], "%    碳素+", economy.BuffR[carbon], "%  放射素+",
             economy.BuffR[radiation], "%   光子+", economy.BuffR[photon], "%\n\n无上限设施成本每级上升：",
             factors.Creep, "\n政策成本每级上升：", factors.Creep2, "\n扩建许可设施成本每级上升：", factors.Creep3);
}

}  // namespace

Topics figureTopics() {
  return {
      {.name = "do殖民地help",
       .text =
           [](const GameDate& g) {
             // The four clauses depend on separate research and can appear in any mix. Each brings
             // its own leading comma, which keeps the sentence whole when an earlier one is
             // absent.
             return cat(
                 "殖民地无法手动升级，只能由完成侵攻目标后自动升级，可以向每个殖民地每秒征收1黄金",
                 when(
                     g.done(Tech::驻军),
                     "，每一个殖民地提高5000战力上限，（以下工程等级影响上限10级）每有一级军事演习额外再提升1000战力上限"),
                 when(g.done(Tech::教育部), "，每有一级研究所提升1000科学上限"),
                 when(g.done(Tech::纪念烈士), "，每有一级纪念碑提升1000文化上限"),
                 when(g.done(Tech::教会), "，每有一级魔经提升2000信仰上限"));
           }},
      {.name = "do关税help",
       .text =
           [](const GameDate& g) {
             // Level 20 of 三百魔委员会 is also the point where the help text of Policy::奴隶买卖 raises its
             // output to 2, so the two thresholds should move together.
             return cat(
                 "关税无法手动升级，而是由港口、市场、建材采购、魔石采购、",
                 g.level(Facility::三百魔委员会) < 20 ? "奴隶买卖" : "人类牧场",
                 "、贵金属采购的合计等级生成（政策等级计算最大等级，而不是实施等级），合计等级每有20级，每秒征收1黄金（目前合计等级为",
                 g.TariffAllLv, "）");
           }},
      {.name = "商会议员help",
       .text =
           [](const GameDate& g) {
             return cat(
                 "商会议员无法手动升级，根据以下商业设施的等级，每符合一项，产生1个额外的众议院席位（政策按照最大等级计算）每一级精神修炼.调停精通使这个效果产生的总席位数量增加5%\n每1级阿纳海姆电子；每3级关税等级；每10级株式会社KC、大头菜交易所，每20级迷宫黑心企业、Fami通",
                 when(g.done(Tech::跨媒体企划), "、财团B"), "\n当前产生", g.COCMP, "个额外席位");
           }},
      {.name = "调整作息help",
       .text =
           [](const GameDate& g) {
             // Multiplying by Wide{4} and Wide{60} makes the products use Wide. With Set12 at 3
             // the text shows 8 + 4*3 = 20 hours and 120 + 60*3 = 300 seconds; at 0 it shows the
             // base of 8 hours and 120 seconds.
             return cat(
                 "调整作息无需手动升级。最大等级为经验.作息管理的等级，每一级实施等级使最大离线收益时间增加4小时，但是触发自动投入和建造的判定间隔增加60秒\n当前效果为最大离线收益时长",
                 8 + Wide{4} * g.Set12, "小时，每", 120 + Wide{60} * g.Set12, "秒触发一次自动投入和建造");
           }},
      {.name = "do魔力聚集help",
       .text =
           [](const GameDate& g) {
             // Each optional group of buildings begins with its own separator, so any subset still
             // reads as one list. The step is asked from manaGatherStep and not written as a
             // literal, unlike the 20 in the tariff text.
             return cat("魔力聚集无法手动升级，而是由树妖森林、龙之溪谷、流沙地狱、黄金国、金字塔",
                        when(g.done(Tech::灵魂转移), "、招魂塔、人偶工坊、三头犬巢穴"),
                        when(g.done(Tech::细胞研究), "、史莱姆村庄、祭坛、魔神社"),
                        when(g.done(Tech::黑死病), "、花果山、老鼠窝"),
                        when(g.done(Tech::雪女), "、无头骑士营、乌鸦巢穴、长毛人部落"),
                        when(g.done(Tech::神庙迷宫), "、宝物库、地下水路、兽人部落"),
                        when(g.done(Tech::魔晄炉), "、蛇妖巢穴、百鬼夜行、狼人部落"),
                        when(swordGathersMana(g), "、EX咖喱棒*5"), "的合计等级生成，合计等级每有", manaGatherStep(g),
                        "级，每秒生产1魔水晶（目前合计等级为", g.ManaGather, "）");
           }},
      {.name = "do战术推演help",
       .text = "战术推演无法手动升级，每一项30级的设施都会提高一级战术推演（不包括无等级上限项目），每一级提升1演算力"},
      {.name = "do全局加成help",
       .ownPage = [](Help& help, const Facts& facts) { help.AllBuffTxt.setText(globalBonuses(facts)); }},
      {.name = "以理服人help",
       .text =
           [](const GameDate& g) {
             // Only the two counts are live. The ceiling of the second effect is stated but not
             // applied to the number: a total of 80 prints as 80, although its effect stops at
             // 50%.
             return cat(
                 "只使用讲道理完成VS项目视为说得敌人\n位面斥力造成的影响下降本周目说得敌人次数*5%\n再下降累积说得敌人次数*1%，第二个效果不会超过+50%\n\n本周目说得敌人：",
                 g.VStruth, "\n累积说得敌人：", g.VStruthAll);
           },
       .secondLine = "人是人他妈生的，魔是魔他妈生的"},
      {.name = "扩建许可help", .text = "可以设置扩建许可，已满30级的设施可以进一步提升等级上限"},
      {.name = "罢工游行help",
       .text =
           [](const GameDate& g) {
             // The tolerated hours, the current value and the cap come from calls, while the
             // formula for the cap is spelled out in words. A change to strikeCap therefore needs
             // the same change in the sentence.
             return cat(
                 "当开启加班时，每1小时会增加1过度加班时间，当资本主义之力状态但加班未开启时，每1.5小时会减轻1过度加班时间（不会低于0）\n\n如果本周目过度加班时间超过",
                 toleratedOverwork(g),
                 "小时，则每超过2小时，产生1点位面斥力\n罢工游行产生的位面斥力最多不会超过(30-经验.暴君)*众议院发言权-议案.员工福利\n\n当前状态为位面斥力+",
                 repulsion(g).Strike, " 上限：", strikeCap(g), "\n（觉得计算麻烦，把员工福利和摸鱼许可点满就行了）");
           }},
      {.name = "设置工程自动help",
       .text =
           "如果自动功能打开，当资源达到上限时，将会把部分资源自动投入到相应的工程中，这个效果游戏关闭时也有效，但是每1分钟判断一次，可以设置自动投入的比例\n本设置对宗教项目.贡献信仰 也生效\n【解锁时开启自动】打开时，在工程解锁的时点会直接开启自动功能\n如果有其他项目也打开了自动功能，优先级为 侵攻>奇迹>工程"},
      {.name = "设置奇迹自动help",
       .text =
           "可以设置奇迹素材一次制作次数\n+1表示只制作1次\n1/2表示用现有资源的1/2制作成奇迹素材\nAll表示将全部资源制作成素材\n\n如果开启了自动功能，资源达到上限时也会按照这个比例制作奇迹素材\n如果有其他项目也打开了自动功能，优先级为 侵攻>奇迹>工程"},
  };
}

}  // namespace kelvoran
