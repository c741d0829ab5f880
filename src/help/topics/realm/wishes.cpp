/*
 * Supplies the help topics on the dragon balls and on the wishes they grant. The two ball topics
 * explain the search and end with the chance in the current game, sharing one function that is
 * told the kind of ball. Most wishes are fixed text; those that show a running count or a yield
 * are functions, so that their figures are read when the topic is asked for and not when the list
 * is built.
 */
#include <array>
#include <charconv>
#include <cmath>

#include "core/economy/dragon_balls.h"
#include "core/economy/levels.h"
#include "help/topics/topics.h"
#include "interface/advert_rules.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

/// In per cent, to four places, without an exponent or trailing zeros.
std::string chanceOfBall(const GameDate& g, int kind) {
  // With computing power or the policy below 1 no search takes place, as the last sentence of the
  // topic says, so the answer is a plain 0 and the ball functions are not asked.
  if (g.Calculate < 1 || inUse(g, Policy::寻找龙珠) < 1) return "0";
  // Both values become doubles before the division, as dividing integers would lose the fraction.
  // A chance of 100 in 2,100,000 gives 100 / 21,000, about 0.00476 per cent.
  const double percent = static_cast<double>(ballChance(g, kind)) / (static_cast<double>(ballOdds(g, kind)) / 100);
  // Scaling by 10,000 keeps four places: 0.00476 becomes 47.6, rounds to 48 and comes back as
  // 0.0048. Anything below 0.00005 ends up as 0. A tie follows the current rounding mode, by
  // default to the even neighbour.
  const double rounded = std::nearbyint(percent * 10'000) / 10'000;
  std::array<char, 32> digits{};
  // Without a precision, to_chars writes the shortest digits that read back as the same double, so
  // 0.0048 gets no tail and a whole 2 gets no point. It writes no terminating zero, which is why
  // the string is built from a start and an end pointer. A percentage with four places fits well
  // within the 32 characters.
  return {digits.data(),
          std::to_chars(digits.data(), digits.data() + digits.size(), rounded, std::chars_format::fixed).ptr};
}

// The two kinds differ in name, in the remark on 积蓄力量, in the divisor and in the radar limit, all
// chosen by namek. The formula is prose written by hand, whereas the chance at the end comes from
// ballChance and ballOdds, so a change to those functions has to be repeated in the wording.
std::string describeSearch(const GameDate& g, int kind) {
  const bool namek = kind == namekBalls;
  // The X of the formula is the value of wishPenalty printed shortly after it. The term for 龙珠调查
  // is listed while that bill has a level above 0.
  return cat(when(namek, "纳美克星"), "龙珠不能手动升级，只能通过寻找龙珠政策自动增加，",
             namek ? "<color='blue'>并且不受到积蓄力量的影响</color>，每次生产判定"
                   : "每次生产判定（包括积蓄力量 资本主义之力的效果，但是不包括三段变身的加成）",
             "都有一定概率找到龙珠，离线时也生效，集齐7颗能向神龙许愿\n"
             "龙珠可以继承到下周目，但是要解锁相应科技才能使用\n"
             "获取概率为（寻找龙珠政策等级*雷达等级*未找到龙珠数量+GPS等级*2",
             when(level(g, ShortBill::龙珠调查) > 0, "+龙珠调查议案等级*2"),
             namek ? "）/（（700000+X）<color='blue'>*3</color>）\n雷达的效果最多计算<color='blue'>30级</color>"
                   : "）/（700000+X）\n雷达的效果最多计算10级",
             " X数值随召唤神龙次数上升，当前为", wishPenalty(g), "\n\n目前获取率为每次生产", chanceOfBall(g, kind),
             "%<color='blue'>（仅寻找龙珠等级及演算力>=1时才会执行）</color>");
}

}  // namespace

// 龙珠help follows the kind now selected, and a DBType other than namekBalls is taken as earth
// balls. 纳美克星龙珠help passes its kind itself, so it describes that kind whatever is selected.
Topics wishTopics() {
  return {
      {.name = "龙珠help",
       .text = [](const GameDate& g) { return describeSearch(g, g.DBType == namekBalls ? namekBalls : earthBalls); }},
      {.name = "纳美克星龙珠help", .text = [](const GameDate& g) { return describeSearch(g, namekBalls); }},
      {.name = "切换龙珠种类help",
       .text =
           "可以在地球龙珠和纳美克星龙珠之间切换，同时只能收集和使用一种类型，共享累积许愿次数\n"
           "纳美克星龙珠不受到积蓄力量的影响，并且获得概率大约为地球龙珠的1/3，但是可以受到最多30级雷达的效果影响，并且有与地球龙珠不同的许愿效果"},
      {.name = "切换龙珠类型help",
       .text = "点击切换地球龙珠或纳美克星龙珠，只能同时收集和使用一种\n"
               "切换时已经收集到的另一种龙珠会保留\n"
               "\n"
               "纳美克星龙珠不受到积蓄力量的影响，获取概率大约为地球龙珠的1/3，但是可以受到最高30级雷达的效果影响"},
      {.name = "想要内裤help",
       .text = "获得奇迹宝具.神龙给的内裤，没有实际效果，但可以获得一个成就，需要完成这个愿望才能解锁后续的许愿"},
      {.name = "提升宝具上限help",
       .text = "向神龙许愿，提升1级奇迹宝具的等级上限，最多可以执行3次，效果可以和精工叠加\n"
               "三次完成后解锁下一个愿望.加强精神修炼"},
      {.name = "想要变强help",
       .text =
           [](const GameDate& g) {
             // Shows the times this wish was made against PlayRound, the limit the text names: 3
             // times in round 5 reads 3/5次. Two more repeatable wishes below have the same limit,
             // each with a counter of its own, so making one does not use up another.
             return cat(
                 "获得1点经验，这个项目可以反复执行，并且不会增加向神龙许愿的次数（也不会增加下次收集龙珠的难度），但是执行总次数不会超过当前的周目数\n"
                 "直接增加剩余经验，不计算进本周目获得经验\n"
                 "当前次数为",
                 g.DragonBallStrong, "/", g.PlayRound, "次");
           }},
      {.name = "提升查克拉上限help",
       .text =
           [](const GameDate& g) {
             return cat(
                 "提升10000查克拉上限，这个项目可以反复执行，并且不会增加向神龙许愿的次数（也不会增加下次收集龙珠的难度），但是执行总次数不会超过当前的周目数\n"
                 "当前次数为",
                 g.DragonBallChakra, "/", g.PlayRound, "次");
           }},
      {.name = "魔水晶增产help",
       .text =
           "解锁奇迹宝具.结晶增幅装置，并且初始等级为1级，每级使魔力聚集的等级要求-1，上限-5，如果等级大于6级，则每高一级生产1魔水晶，需要研发魔力聚集后生效\n"
           "之后解锁下一个愿望.想要统治世界"},
      {.name = "想要统治世界help",
       .text = "本身没有效果，但是部分结局需要完成这项以后才可以进入，重置后依然会保留此效果，不需要再次执行\n"
               "之后解锁下一个愿望.放射素增产"},
      {.name = "统治世界的力量help",
       .text = "神龙：你已经获得了统治世界的力量，但是超越神的事情我无法办到，后面就看你自己的了\n"
               "\n"
               "（完成解放北美洲后，可以选择结局）"},
      {.name = "加强精神修炼help",
       .text = "解锁精神修炼项目 寻找龙珠精通 宝具操作精通 房地产精通\n"
               "之后解锁下一个愿望.增加扩建许可"},
      {.name = "增加扩建许可help",
       .text = "扩建许可上限+1，可以与经验.土地规划叠加，最多可以执行3次\n"
               "3次完成后解锁下一个愿望.增加自主建设"},
      {.name = "放射素增产help",
       .text = "解锁奇迹宝具.回旋加速器，并且初始等级为1级，可以使原子实验室生产放射素\n"
               "之后解锁下一个愿望.想要放假"},
      {.name = "想要放假help", .text = "增加一级魔庆节的最大等级，需要研发魔定假日后生效"},
      {.name = "增加自主建设help", .text = "自主建设上限+1，可以与经验.权力下放叠加，最多可以执行3次"},
      {.name = "变得更聪明help",
       .text =
           [](const GameDate& g) {
             return cat(
                 "提升1演算力，重置后保留，需要完成侦查敌情后生效，这个项目可以反复执行，并且不会增加向神龙许愿的次数（也不会增加下次收集龙珠的难度），但是执行总次数不会超过当前的周目数\n"
                 "当前次数为",
                 g.DragonBallCalculate, "/", g.PlayRound, "次");
           }},
      {.name = "建立阿克西斯教help",
       .text =
           "建立一个信仰水之女神的分支教派，教徒擅长传教，传教可以使用x10k按钮，解锁万魔殿.阿库娅神殿（需要解锁科学.神明崇拜才会生效）"},
      {.name = "更有效管理资源help", .text = "解锁精神修炼.工程整理精通，提升工程的存储上限效果"},
      {.name = "增加万魔殿上限help",
       .text = "万魔殿合计等级上限+5，最多可以执行3次（需要研发科学.神明崇拜才能解锁万魔殿）"},
      {.name = "提升精神境界help",
       .text = "需要经验.环境适应Lv1以上才能选择，否则不会出现，部分精神修炼项目等级上限提升.但是也需要相当高的消耗\n"
               "寻找龙珠精通上限提升至30级，房地产精通、自主建设精通上限提升至10级"},
      {.name = "想要黄金周help", .text = "魔庆节的等级上限提升至3"},
      {.name = "提升万魔殿性能help",
       .text = "需要经验神学理论Lv1以上才能选择，否则不会出现，万魔殿单体等级上限+1，最多可以执行3次"},
      {.name = "进行危险的修炼help",
       .text =
           "解锁精神修炼.宝具操作极限、轮回的极限、偷懒的极限，名字中带有极限的精神修炼，合计等级不能超过精神时间屋的等级"},
      {.name = "想要切换形态help",
       .text = "解锁三段变身菜单中切换形态选项，每周目限制一次，可以消耗大量查克拉，重新选择三段变身的点数分配"},
      {.name = "想要拉拢议员help", .text = "提升50*（1+政务精通等级）的参议院点数，最多可以执行3次"},
      {.name = "崇拜无敌生物help", .text = "解锁万魔殿.咕咕鸡神殿（需要研发科学.神明崇拜才能建造）"},
      {.name = "想要建立桃源乡help", .text = "如果科学.形式主义研发后，政策.偏远地开发的等级上限提升至3"},
      {.name = "想要笼络民心help", .text = "提升0.1众议院的发言权，最多可以执行3次"},
      {.name = "强化屠人宝刀help",
       .text = "如果已经获得了屠人宝刀，可以在奇迹选项卡进行强化\n"
               "强化后仅可以获得微量收益，建议在资源溢出的情况下再进行"},
      {.name = "想见更强的神龙help",
       .text = "解锁功能.纳美克星龙珠，可以在政治选项卡切换龙珠类型，与普通龙珠只能同时收集和使用一种\n"
               "并且寻找龙珠精通的上限提升至45"},
      {.name = "想要更快的网速help",
       .text = "完成科学.大数据后解锁短期议案.互联网协议，增加互联网生产的演算力，但是也增加电力消耗"},
      {.name = "改善光子接收性能help",
       .text = "完成科学.光子接收后解锁短期议案.采光改善，太阳能发电生产的光子变成3倍，但是科学消耗变成2倍"},
      {.name = "想要学习编程help", .text = "解锁精神修炼.程序员精通，可以提升计算机和树形图设计者的等级上限"},
      {.name = "想要解决纠纷help", .text = "解锁精神修炼.调停精通，工程.调停局可以额外提供众议院席位"},
      {.name = "提升以太币效率help", .text = "解锁精神修炼.电子挖矿精通，降低以太币的工艺条件"},
      {.name = "想要感化异教徒help",
       .text = "如果魔教等级高于10级，政策.圣女审判升级为圣女入教，不再消耗文化，并且最大等级可以提升万魔殿合计上限"},
      {.name = "想要精致睡眠help", .text = "解锁精神修炼.睡觉精通，可以强化魔王城睡眠促进委员会的效果"},
      {.name = "想要更多魔典help",
       .text = "完成科学.科技革命后，解锁特殊奇迹宝具.禁忌果实，可以增加时之沙重置时获得的魔典"},
      {.name = "想要议案易通过help",
       .text = "将自己的手下安排在议会中，以便投票结果对自己更有利，解锁精神修炼.橡皮图章精通"},
      {.name = "想要谎报周目数help",
       .text = "完成科学.科技革命后，解锁特殊奇迹宝具.伪时之沙，可以在重置后计算周目数时额外+1"},
      {.name = "崇拜不死者之王help", .text = "解锁万魔殿.安兹·乌尔·恭神殿（万魔殿解锁初期即可使用）"},
      {.name = "想谎报更多数据help", .text = "解锁精神修炼.做假账精通"},
      {.name = "了解干部的工作help", .text = "解锁奇迹宝具.恶魔之书，每个四天王分别解锁一项对应的技能"},
      {.name = "想要来三份help",
       .text =
           "腾出存储空间，以供游戏或手办发售时买三份，资源上限类精神修炼的等级上限提升至200，并且提升1级查克拉生产上限",
       .secondLine = "一份使用，一份收藏，一份传教"},
      {.name = "想要色色的书help", .text = "奇迹宝具.小薄本等级上限+1"},
      {.name = "重置众议院任务help",
       .text = "当天众议院的4个日常任务变为未完成状态（不会减少已获得的席位数，也不会影响席位上限）\n"
               "这个项目可以反复执行，并且不会增加向神龙许愿的次数"},
      {.name = "想要稀有资源help",
       .text =
           [](const GameDate& g) {
             // The minutes are computed by huntMinutes from the current game. The daily limit of
             // 10 is written out twice in this text, once in the sentence and once after the
             // count, and both have to change together with the rule.
             return cat(
                 "获得", huntMinutes(g),
                 "分钟生产量的查克拉、荣誉、光子、哲学（相当于一次猎杀勇者的广告收益，并且受到猎杀勇者精通的效果影响）\n"
                 "这个项目可以反复执行，但是一天最多发动10次（目前为",
                 g.NDBDayTime, "/10），并且不会增加向神龙许愿的次数");
           }},
  };
}

}  // namespace kelvoran
