/*
 * Keeps the ticker's lines in a table and picks the wording that fits the record. A row has a
 * fixed text and, for a few, a function that looks at the record and returns either news or
 * nothing. The lookup asks that function first and falls back to the fixed text, so the news comes
 * and goes with the state it reads.
 */
#include "interface/tips.h"

#include <array>
#include <string_view>

#include "core/state/game_date.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

struct TipRow {
  std::string_view text;
  Tip::Prize prize = Tip::Prize::none;
  /// The news that takes its place later in the game; empty until then.
  std::string (*news)(const GameDate&) = nullptr;
};

// From 40 the score is full; 37 reads as platinum, 32 as plain hall of fame, and below 30 the row
// keeps its fixed text.
std::string reviewNews(const GameDate& g) {
  const int score = g.Politics[Policy::Fami通].inUse;
  if (score >= 40) return "本期魔·Fami通评分，《Kelvoran》获满分40分，简直神作！";
  return when(score >= 30, "本期魔·Fami通评分，《Kelvoran》", score,
              score >= 35 ? "分，白金殿堂级作品" : "分，成为殿堂级作品");
}

// Needs the achievement that a tap on this row's fixed text can earn, so the news, which carries
// no prize, does not take the line away before the player has it.
std::string programmerNews(const GameDate& g) {
  return when(g.achieved(Achievement::滚动条) && g.ComputerLevel >= 20,
              "随着计算机技术的发展，大量猿猴转职成为了程序猿，有报道指出，销往花果山的生毛水订单数量大增");
}

std::string miningNews(const GameDate& g) {
  return when(g.ParliamentLvShort[ShortBill::显卡挖矿] > 0,
              "部分企业使用大量显卡进行以太币挖矿活动，导致显卡价格居高不下，许多玩家纷纷表示谴责");
}

std::string concertNews(const GameDate& g) {
  return when(g.LoveLiveLevel >= 5,
              "受灾害天气影响，僵尸偶像团体芙兰秀秀原定于3/8举办的鸟栖体育场演唱会计划受阻，"
              "但主办方表示会尽力照常举办");
}

// A row's place is its number: the ninth is number 9, the opening tip. A row put in before it
// shifts the rest, and tipCount has to grow with the table.
constexpr std::array<TipRow, tipCount> tips{{
    {"欢迎向开发者反馈建议和错误"},
    {"欢迎和其他魔王交流心得"},
    {"本游戏对修改系统时间有惩罚机制，请勿随意穿越时空来获得资源"},
    {"本游戏的灵感来自经典的放置游戏"},
    {"先别着急打一星评价，也许让你想打一星的bug下个版本就修了"},
    {"魔族日报爆料：开发者前往特雷森学园培育赛马，导致游戏更新进度缓慢"},
    {"为什么时计塔能生产石材？那是晓月圆舞曲中被美杜莎头击中的产物..."},
    {.text = "成就数量会在二周目起到效果", .news = reviewNews},
    {"右边的齿轮是设置按钮，点帮助，可以查看之前或之后的教程"},
    {"广告内容由第三方平台提供，请谨慎判断其真实性！"},
    {.text = "如果已经夺还了魔王城，点击现在播放的这句话，可以获得一个成就",
     .prize = Tip::Prize::tickerAchievement,
     .news = programmerNews},
    {"开发团队的人数比四天王还少"},
    {.text = "为了拯救看不了广告的全成就强迫症患者，如果已达成50小时成就，点击这句话，可以获得3个广告相关成就",
     .prize = Tip::Prize::advertAchievements},
    {"如果觉得游戏后期资源限制难以推进，可以尝试用时之沙重置，继承部分内容后继续游戏"},
    {.text = "向神龙许愿想要统治世界后，才能进入部分结局，需要完成想要内裤和魔水晶增产才会出现这个选项",
     .news = miningNews},
    {"连续积蓄力量次数过多会触发力量失控，5秒内无法继续使用积蓄力量，资本主义之力buff时不会触发"},
    {"积蓄力量无法获得查克拉、荣誉、光子、哲学"},
    {.text = "完成解放亚特兰蒂斯后可以解锁设施自动升级功能，但需要相当的强度才能推进到那里", .news = concertNews},
    {"游戏关闭时资源也会增长，如果工程、奇迹、自主建设功能打开，则会每2分钟判定一次自动投入或升级"},
    {"遇到疑问时，可以点击项目右边的按钮查看介绍"},
    {"部分机制设置上限是为了避免数据过大影响平衡，而不是让你以上限为目标"},
    {"魔族日报爆料：开发者玩了缺氧导致缺氧，使游戏更新速度缓慢"},
    {"一次花费100万以上魔力使用玛丹特，会有好事发生"},
    {"一周目无法解锁全部科技，科技树里有没解锁的内容是正常现象"},
    {"游戏中的XXX数值以上均包含那个数"},
    {"大部分消耗资源的政策，都需要在剩余资源大于60倍消耗时才能运作，但电力设施即使资源不足，也会生产电力"},
    {"据报道，有民间团体私自翻译人类的文化作品，涉嫌无证用爱发电，已被宪兵队逮捕，其支持者表示严重抗议，"
     "认为文化不应该有种族隔阂"},
    {"有玩家问我为什么没有世界核平的结局，因为只有愚蠢的人类才会将危险的放射素用于战争"},
    {"如果每秒资源在正负值之间闪烁，可能是因为开启了消耗过大的政策，在资源不足的时候将不生效"},
    {"所有和【每天】有关的收益机制，在本周目修改过系统时间的情况下都不触发"},
    {"魔族日报爆料：开发者被骑空团团长抓去打古战场，导致游戏更新速度缓慢"},
    {"长按政策和电力项目的加减号，可以快速切换满级和0级"},
    {"前期政策往往会有负面效果，但随着科技的发展，效果也许会变得更实用"},
    {"魔王城文化部推荐弘扬魔族文化的动画作品《在魔王城说晚安》《废天使加百列》《迦希女王不会放弃》《小邪神飞踢》《街角魔族》"},
    {"魔族日报爆料，开发者去765事务所做普罗丢色，导致游戏更新速度缓慢"},
    {"有玩家反馈游戏太肝了，其实，你当积蓄力量功能不存在，就不肝了"},
    {"有学者指出，不应该将《哥布林杀手》等作品视为反动书籍，创作者有以人类角度进行艺术创作的权利"},
    {"本游戏存档不连接网络，仅保存于本地，建议使用设置中存档管理功能备份存档以防事故"},
}};

}  // namespace

Tip tip(const GameDate& g, int number) {
  // Numbers start at 1 and the array at 0; 0 or 39 makes the lookup throw.
  const TipRow& row = tips.at(number - 1);
  const std::string news = row.news ? row.news(g) : std::string();
  return news.empty() ? Tip{.text = std::string(row.text), .prize = row.prize} : Tip{.text = news};
}

}  // namespace kelvoran
