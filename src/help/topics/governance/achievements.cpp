/*
 * Lists what each achievement asks for, along with a topic on the bonus that their number gives.
 * Most conditions are constant strings; the ones that show a running count or a warning are
 * functions of the game state, evaluated when the text is requested. Nothing here grants an
 * achievement or checks whether it has been earned.
 */
#include "governance/achievements.h"
#include "core/state/game_date.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// The scale in the text is typed by hand, while the current total comes from achievementBonus, so
// a change to the scale has to be made in both places.
std::string countText(const GameDate& g) {
  // In the first round the text says that there is no bonus and leaves out scale and total.
  if (g.PlayRound <= 1) return "目前成就数量没有增益效果";
  // The example in the text adds up as 5 × 5% + 1 × 3% = 28%. By the same scale 20 achievements
  // give 25% + 45% = 70%, and the 21st brings 71%.
  return cat(
      "每一项成就可以使全局倍率增加，效果递减（1-5个+5%/项，6-20个+3%每项，21个以上+1%每项，如6个成就时全局倍率+28%）\n\n"
      "目前为+",
      achievementBonus(g), "%");
}

// Builds name and text from the same number, so the two can't drift apart: 100 gives the name
// "积蓄力量X100help". The count is captured by value because the callback runs after this function has
// returned.
Topic gathering(int taps) {
  return {.name = cat("积蓄力量X", taps, "help"), .text = [taps](const GameDate& g) {
            // Reads the counter at the time of the call, so the progress shown is that of the
            // state passed in.
            return cat("使用", taps, "次积蓄力量，仅计算魔王城夺还后的次数（目前为", g.GetPowerTimes, "次）");
          }};
}

// Shared by the two achievements that a start from the world war rules out, 纯天然能源 and 无神论. It is
// empty until 时间掌握 reaches level 1.
std::string headStartWarning(const GameDate& g) {
  // The line break belongs to the optional part, so no empty line is left when the warning is
  // absent.
  return when(g.SExpLv[Skill::时间掌握] > 0, "\n<color='blue'>选择从世界大战开始游戏的场合，无法完成本成就</color>");
}

}  // namespace

// The levels and counts in these strings are plain words that aren't read from any rule; a changed
// condition needs its text changed here by hand.
Topics achievementTopics() {
  return {
      {.name = "成就数help", .text = countText},
      {.name = "魔王城help", .text = "成功夺回了魔王城"},
      gathering(100),
      gathering(1'000),
      gathering(10'000),
      {.name = "游戏时间10help", .text = "游戏累计时间10小时，只计算程序运行时，不计算后台"},
      {.name = "游戏时间20help", .text = "游戏累计时间20小时，只计算程序运行时，不计算后台"},
      {.name = "游戏时间50help", .text = "游戏累计时间50小时，只计算程序运行时，不计算后台"},
      {.name = "写不下了help", .text = "魔力、战力、科学、文化中，有一项上限超过10万"},
      {.name = "百万级help", .text = "魔力、战力、科学、文化中，有一项上限超过100万"},
      {.name = "作战开始help", .text = "完成侵攻的科技"},
      {.name = "谢谢观看help", .text = "使用过5次资本主义之力"},
      {.name = "加速help", .text = "使用过20次资本主义之力"},
      {.name = "感谢支持help", .text = "使用过50次资本主义之力"},
      {.name = "还是种田适合老子help", .text = "农场等级达到30"},
      {.name = "Workworkhelp", .text = "伐木场等级达到30"},
      {.name = "采石场Lv30help", .text = "采石场等级达到30"},
      {.name = "铁矿场Lv30help", .text = "铁矿场等级达到30"},
      {.name = "魔石矿Lv30help", .text = "魔石矿等级达到30"},
      {.name = "摩天大楼help", .text = "巴别塔等级达到30"},
      {.name = "不是内购help", .text = "完成科技.高贵金属，可以使用氪金"},
      {.name = "二周目help", .text = "第一次发动世界大战，进行重置游戏"},
      {.name = "百科全书help", .text = "图书馆的等级提升至30"},
      {.name = "脚手架Lv5help", .text = "脚手架的等级提升至5"},
      {.name = "军事演习Lv5help", .text = "军事演习的等级提升至5"},
      {.name = "魔族日报Lv5help", .text = "魔族日报的等级提升至5"},
      {.name = "集装箱Lv5help", .text = "集装箱的等级提升至5"},
      {.name = "研究所Lv5help", .text = "研究所的等级提升至5"},
      {.name = "纪念碑Lv5help", .text = "纪念碑的等级提升至5"},
      {.name = "魔经Lv5help", .text = "魔经的等级提升至5"},
      {.name = "魔导协会Lv5help", .text = "魔导协会的等级提升至5"},
      {.name = "炼金工房Lv5help", .text = "炼金工房的等级提升至5"},
      {.name = "农科院Lv5help", .text = "农科院的等级提升至5"},
      {.name = "魔联储Lv5help", .text = "魔联储的等级提升至5"},
      {.name = "工业园区Lv5help", .text = "工业园区的等级提升至5"},
      {.name = "滚动条help", .text = "多看屏幕顶端的滚动字幕，有机会解锁"},
      {.name = "光刻机Lv5help", .text = "光刻机的等级提升至5"},
      {.name = "四天王有5名help", .text = "四天王的等级提升至5"},
      {.name = "不讲武德help", .text = "偷袭的等级提升至10"},
      {.name = "向神龙许愿help", .text = "集齐7颗龙珠，向神龙许愿，并获得内裤"},
      {.name = "爆裂魔法爱好者help", .text = "以使用高强度的玛丹特为契机，使钻研爆裂魔法提升至1级"},
      {.name = "一切都是魔神的选择help", .text = "三百魔委员会的等级提升至20"},
      {.name = "怪物虐人help", .text = "累积猎杀100名勇者（不需要观看广告）"},
      {.name = "屠人宝刀点击就送help", .text = "获得点击就送的屠人宝刀（屠人宝刀没有此成就以外的其他用途）"},
      {.name = "纯天然能源help",
       .text =
           [](const GameDate& g) {
             // A function only for the sake of the warning at the end; the condition itself is
             // constant.
             return cat(
                 "除人力发电以外，其他生产电力项目最大等级均不高于0级的情况下，完成解放51区\n\n"
                 "（包括魔石发电到用爱发电共6项，霸业项目在电力为负时也能运作）",
                 headStartWarning(g));
           }},
      {.name = "无神论help",
       .text =
           [](const GameDate& g) {
             // Level 0 still meets this condition, but the text lists the projects that stay
             // closed at that level, so the player knows the price of trying.
             return cat(
                 "魔教等级不大于0的情况下，完成解放浣熊市\n\n"
                 "（魔教等级0会导致以下项目均无法开发\n"
                 "魔经 宗教文献 教会 哥布林牧师 魔神像 花窗玻璃 召唤神兽 非盈利机构 草泥马骑士 预知演算）",
                 headStartWarning(g));
           }},
      {.name = "经营不善help",
       .text = "完成文艺复兴以后的任意时点，在不开启难民援助的情况下，黄金的每秒生产为负值\n\n"
               "推荐拥有较高的资源上限和节约等级再尝试，可以不开发以下科技减少黄金产量\n"
               "哥布林经营手腕 淘金者  高地矿爬虫 恶魔果实 商店街 通缉令\n"
               "如不开发 统一货币，会对其他科技有较大影响"},
      {.name = "先定一个小目标help", .text = "向魔联储投入资源时，使当前进度槽数值大于1亿"},
      {.name = "越级研究help", .text = "在计算机等级不大于0的情况下，升级树形图设计者"},
      {.name = "不用我亲自出马help",
       .text = "本周目积蓄力量次数小于1000次的情况下，完成解放第三新东京市（只计算魔王城夺还后的积蓄力量次数）"},
      {.name = "你妈贵姓help", .text = "只使用讲道理，累积完成50个VS项目"},
      {.name = "平衡发展help",
       .text =
           "访问工程页面时，脚手架至超魔导锅炉的17项工程全部大于等于Lv10且等级相同（不包括粒子发生器、调停局、潘多拉魔盒、精神时间之屋、豆腐渣工程）"},
      {.name = "兴趣是做魔王help", .text = "不使用撤退，击败光头披风"},
      {.name = "面子工程help",
       .text = "豆腐渣工程的等级比任意其他工程（不包括潘多拉魔盒、精神时间屋）等级都要高8级或以上"},
      {.name = "一刀9999help",
       .text = "在战力产量正好9999的情况下（不能超过），点击纪念堂选项卡\n"
               "提示：奇迹宝具.七杀天凌的效果可以调整全局倍率"},
      {.name = "经验丰富help",
       .text = "时之沙结算界面中，画面右侧本周目获得经验合计正好为99（不能超过，不是左边的剩余经验）\n"
               "可以只访问时之沙菜单，而不实际重置\n"
               "提示：降级万魔殿等级可以略微降低获得经验"},
      {.name = "现实就是垃圾游戏help", .text = "在当前周目不撤退完成VS「」的情况下，访问纪念堂界面"},
      {.name = "逆流而上help",
       .text = "军事.挑战状态中，显示获得挑战分数达到至少150分（需要解锁超越.挑战自我才会出现对应功能）"},
      {.name = "麻烦制造者help", .text = "累积完成至少10项挑战项目的情况下，访问纪念堂界面"},
      {.name = "众神之力help",
       .text = "万魔殿合计等级达到1000级，并且单个等级上限达到40级\n在符合以上条件的情况下访问纪念堂界面"},
      {.name = "什么破软件help",
       .text = "成功卸载魔王安全卫士\n获得本成就后，自动安装魔王安全卫士的勾选框默认变为未选中状态"},
  };
}

}  // namespace kelvoran
