/*
 * Holds the menus of the two dragons and decides which wishes are offered, granted and counted.
 * The small builders at the top return conditions and effects that capture a counter or an item
 * and read the record handed to them when called. A menu is filtered with isOffered; a chosen wish
 * is tested with canGrant, applied with grant and answered with farewellOf. Wishes depend on one
 * another through the counters they raise, so changing one step can close off later ones.
 */
#include "realm/wishes.h"

#include <algorithm>
#include <vector>

#include "core/economy/dragon_balls.h"
#include "core/economy/levels.h"
#include "governance/parliament_rules.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

using Condition = Wish::Condition;
using Effect = Wish::Effect;
using Sequel = Wish::Sequel;

// A missing condition counts as met. The test is needed because calling an empty std::function
// throws.
bool met(const GameDate& g, const Condition& condition) { return !condition || condition(g); }

// Stays true once the counter has passed the count, unlike the equality test in stepFrom.
Condition reached(WishCounter counter, int count) {
  return [=](const GameDate& g) { return g.ExpDB[counter] >= count; };
}

Condition holds(auto item) {
  return [=](const GameDate& g) { return level(g, item) > 0; };
}

// With times at 3 the wish is possible at 0, 1 and 2. The third grant brings the counter to 3 and
// ends it.
Effect upTo(WishCounter counter, int times) {
  return {.possible = [=](const GameDate& g) { return g.ExpDB[counter] < times; },
          .apply = [=](GameDate& g) { ++g.ExpDB[counter]; }};
}

// Wishes on one chain come strictly one after another, because each is possible at a single value
// and moves the chain on by one. The step numbers must leave no gap: with no wish for step 4, a
// chain at 4 would stay there and the later wishes would be out of reach.
Effect stepFrom(WishCounter chain, int step) {
  return {.possible = [=](const GameDate& g) { return g.ExpDB[chain] == step; },
          .apply = [=](GameDate& g) { ++g.ExpDB[chain]; }};
}

/// The turns of earlier rounds can be made up for.
Effect onceARound(int GameDate::* times) {
  // In round 5 with two such wishes made, 2 < 5 holds, and three more can be made before the
  // counter catches up.
  return {.possible = [=](const GameDate& g) { return g.*times < g.PlayRound; },
          .apply = [=](GameDate& g) { ++(g.*times); }};
}

// Possible only without the artefact, so setting the level to 1 cannot lower one that has been
// raised further.
Effect gift(Artefact artefact) {
  return {.possible = [=](const GameDate& g) { return g.level(artefact) <= 0; },
          .apply = [=](GameDate& g) { g.level(artefact) = 1; }};
}

// Borrows the once-a-round test but brings its own apply, because the counter and the experience
// must rise together.
Effect experience() {
  return {.possible = onceARound(&GameDate::DragonBallStrong).possible, .apply = [](GameDate& g) {
            ++g.DragonBallStrong;
            gain(g.Exp, 1);
          }};
}

// The flag it sets is also what puts 放射素增产 on the menu.
Effect worldRule() {
  return {.possible = [](const GameDate& g) { return !g.DragonBallEnd; },
          .apply = [](GameDate& g) { g.DragonBallEnd = true; }};
}

// Gives the first rank and no more. 想要笼络民心 needs that rank.
Effect firstBladeRank() {
  return {.possible = [](const GameDate& g) { return g.KnifeLv == 0; }, .apply = [](GameDate& g) { g.KnifeLv = 1; }};
}

bool anyTaskDone(const GameDate& g) {
  // Only a mark of exactly 1 counts as done.
  return std::ranges::any_of(dailyTasks, [&g](DailyTask task) { return g.doneToday(task) == 1; });
}

// One finished task is enough to make the wish possible, and then the whole list is cleared. With
// none finished it is refused, so the balls are not spent for nothing.
Effect freshDailyTasks() {
  return {.possible = anyTaskDone, .apply = [](GameDate& g) {
            for (const DailyTask task : dailyTasks) g.doneToday(task) = 0;
          }};
}

/// The hunt that follows counts as one of the day's adverts, so one is given back beforehand.
Effect rareResources() {
  // Possible while the day's count is 0 to 9, which makes ten grants.
  return {.possible = [](const GameDate& g) { return g.NDBDayTime < 10; },
          .apply =
              [](GameDate& g) {
                ++g.NDBDayTime;
                gain(g.ADDayTime, -1);
              }};
}

// The chain 地球愿望链 and the counter 假期 are interlocked. 建立阿克西斯教 needs 假期 at 1 to start the chain; at
// chain step 3, 想要黄金周 lifts 假期 from 1 to 2; and 进行危险的修炼 needs exactly that 2 to move the chain to
// 4. Moving either wish to another step would block the rest of the chain.
std::span<const Wish> earthWishes() {
  // Built on the first call and kept until the program ends, so the span handed out stays valid.
  static const std::vector<Wish> wishes = {
      {.name = "想要内裤",
       .offeredOnce = [](const GameDate& g) { return !g.achieved(Achievement::向神龙许愿); },
       .sequel = Sequel::achievement},
      {.name = "提升宝具上限", .effect = upTo(WishCounter::宝具上限, 3), .outcome = "宝具等级上限+1"},
      {.name = "想要变强", .effect = experience(), .counted = false, .outcome = "经验+1"},
      {.name = "魔水晶增产",
       .offeredOnce = [](const GameDate& g) { return g.achieved(Achievement::向神龙许愿); },
       .effect = gift(Artefact::结晶增幅装置),
       .outcome = "获得 奇迹宝具.结晶增幅装置"},
      {.name = "提升查克拉上限",
       .effect = onceARound(&GameDate::DragonBallChakra),
       .counted = false,
       .outcome = "查克拉上限+10000"},
      {.name = "想要统治世界",
       .offeredOnce = holds(Artefact::结晶增幅装置),
       .effect = worldRule(),
       .speech =
           "你已经获得了统治世界的力量，但是超越神的事情我无法办到，后面就看你自己的了\n\n（完成解放北美洲后，可以选择结局）"},
      {.name = "加强精神修炼",
       .offeredOnce = reached(WishCounter::宝具上限, 3),
       .effect = upTo(WishCounter::精神修炼, 1),
       .outcome = "解锁精神修炼 寻找龙珠精通 宝具操作精通 房地产精通"},
      {.name = "增加扩建许可",
       .offeredOnce = reached(WishCounter::精神修炼, 1),
       .effect = upTo(WishCounter::扩建许可, 3),
       .outcome = "扩建许可+1"},
      {.name = "放射素增产",
       .offeredOnce = &GameDate::DragonBallEnd,
       .effect = gift(Artefact::回旋加速器),
       .outcome = "获得 奇迹宝具.回旋加速器"},
      {.name = "想要放假",
       .offeredOnce = holds(Artefact::回旋加速器),
       .effect = upTo(WishCounter::假期, 1),
       .outcome = "魔庆节最大等级+1"},
      {.name = "增加自主建设",
       .offeredOnce = reached(WishCounter::扩建许可, 3),
       .effect = upTo(WishCounter::自主建设, 3),
       .outcome = "自主建设+1"},
      {.name = "变得更聪明",
       .effect = onceARound(&GameDate::DragonBallCalculate),
       .counted = false,
       .outcome = "演算力+1"},
      {.name = "建立阿克西斯教",
       .offeredOnce = reached(WishCounter::假期, 1),
       .effect = stepFrom(WishCounter::地球愿望链, 0),
       .outcome = "解锁万魔殿.阿库娅神殿（需要研发科学.神明崇拜才能建造）"},
      {.name = "更有效管理资源",
       .effect = stepFrom(WishCounter::地球愿望链, 1),
       .outcome = "解锁精神修炼.工程整理精通"},
      {.name = "增加万魔殿上限",
       .offeredOnce = reached(WishCounter::自主建设, 3),
       .effect = upTo(WishCounter::万魔殿上限, 3),
       .outcome = "万魔殿合计等级上限+5（需要研发科学.神明崇拜才能解锁万魔殿）"},
      {.name = "提升精神境界",
       .needs = holds(Perk::环境适应),
       .effect = stepFrom(WishCounter::地球愿望链, 2),
       .outcome = "对应的精神修炼上限提升"},
      {.name = "想要黄金周",
       .offeredOnce = [](const GameDate& g) { return g.ExpDB[WishCounter::地球愿望链] == 3; },
       .effect = stepFrom(WishCounter::假期, 1),
       .outcome = "魔庆节最大等级+1"},
      {.name = "提升万魔殿性能",
       .offeredOnce = reached(WishCounter::万魔殿上限, 3),
       .needs = holds(Perk::神学理论),
       .effect = upTo(WishCounter::万魔殿性能, 3),
       .outcome = "万魔殿单项等级上限+1"},
      {.name = "进行危险的修炼",
       .needs = [](const GameDate& g) { return g.ExpDB[WishCounter::假期] == 2; },
       .effect = stepFrom(WishCounter::地球愿望链, 3),
       .outcome = "解锁精神修炼.宝具操作极限、轮回的极限、偷懒的极限"},
      {.name = "想要切换形态",
       .effect = stepFrom(WishCounter::地球愿望链, 4),
       .outcome = "解锁军事.设置三段变身.切换形态"},
      {.name = "想要拉拢议员",
       .offeredOnce = reached(WishCounter::万魔殿性能, 3),
       .effect = upTo(WishCounter::拉拢议员, 3),
       .outcome = "参议院点数提升"},
      {.name = "崇拜无敌生物",
       .effect = stepFrom(WishCounter::地球愿望链, 5),
       .outcome = "解锁万魔殿.咕咕鸡神殿（需要研发科学.神明崇拜才能建造）"},
      {.name = "想要建立桃源乡",
       .effect = stepFrom(WishCounter::地球愿望链, 6),
       .outcome = "偏远地开发等级上限提升至3"},
      {.name = "强化屠人宝刀",
       .needs = reached(WishCounter::拉拢议员, 3),
       .effect = firstBladeRank(),
       .outcome = "解锁屠人宝刀强化功能，可在奇迹选项卡进行"},
      {.name = "想要笼络民心",
       .needs = [](const GameDate& g) { return g.KnifeLv >= 1; },
       .effect = upTo(WishCounter::笼络民心, 3),
       .outcome = "众议院发言权+0.1"},
      {.name = "想见更强的神龙",
       .effect = stepFrom(WishCounter::地球愿望链, 7),
       .outcome = "政治选项卡增加切换龙珠种类功能"},
      {.name = "卸载魔王安全卫士",
       .needs = [](const GameDate& g) { return g.Safer > 0; },
       .counted = false,
       .sequel = Sequel::uninstall},
  };
  return wishes;
}

// The two chains here advance independently, so at most one wish from each is on the menu at a
// time, next to the two that carry a refusal. 崇拜不死者之王 brings the first chain from 5 to 6, the
// value 安兹乌尔恭神殿 asks for.
std::span<const Wish> namekWishes() {
  static const std::vector<Wish> wishes = {
      {.name = "重置众议院任务",
       .effect = freshDailyTasks(),
       .counted = false,
       .outcome = "众议院日常任务变为未完成状态",
       .refusal = "众议院日常已经是未完成状态"},
      {.name = "想要稀有资源",
       .effect = rareResources(),
       .counted = false,
       .sequel = Sequel::hunt,
       .outcome = "已获得查克拉、荣誉、光子、哲学",
       .refusal = "这个效果一天最多发动10次，目前已上限"},
      {.name = "想要更快的网速",
       .effect = stepFrom(WishCounter::纳美克愿望链一, 0),
       .outcome = "解锁短期议案.互联网协议（需要完成科学.大数据后出现）"},
      {.name = "改善光子接收性能",
       .effect = stepFrom(WishCounter::纳美克愿望链一, 1),
       .outcome = "解锁短期议案.采光改善（需要完成科学.光子接收后出现）"},
      {.name = "提升以太币效率",
       .effect = stepFrom(WishCounter::纳美克愿望链一, 2),
       .outcome = "解锁精神修炼.电子挖矿精通"},
      {.name = "想要精致睡眠", .effect = stepFrom(WishCounter::纳美克愿望链一, 3), .outcome = "解锁精神修炼.睡觉精通"},
      {.name = "想要议案易通过",
       .effect = stepFrom(WishCounter::纳美克愿望链一, 4),
       .outcome = "解锁精神修炼.橡皮图章精通"},
      {.name = "崇拜不死者之王",
       .effect = stepFrom(WishCounter::纳美克愿望链一, 5),
       .outcome = "解锁万魔殿.安兹·乌尔·恭神殿"},
      {.name = "了解干部的工作",
       .effect = stepFrom(WishCounter::纳美克愿望链一, 6),
       .outcome = "解锁四天王技能.工作汇报，解锁奇迹宝具.恶魔之书"},
      {.name = "想要学习编程",
       .effect = stepFrom(WishCounter::纳美克愿望链二, 0),
       .outcome = "解锁精神修炼.程序员精通"},
      {.name = "想要解决纠纷", .effect = stepFrom(WishCounter::纳美克愿望链二, 1), .outcome = "解锁精神修炼.调停精通"},
      {.name = "想要感化异教徒",
       .effect = stepFrom(WishCounter::纳美克愿望链二, 2),
       .outcome = "如果魔教等级高于10级，政策.圣女审判将升级为圣女入教"},
      {.name = "想要更多魔典",
       .effect = stepFrom(WishCounter::纳美克愿望链二, 3),
       .outcome = "完成科技革命后将解锁奇迹宝具.禁忌果实"},
      {.name = "想要谎报周目数",
       .effect = stepFrom(WishCounter::纳美克愿望链二, 4),
       .outcome = "完成科技革命后将解锁奇迹宝具.伪时之沙"},
      {.name = "想谎报更多数据",
       .effect = stepFrom(WishCounter::纳美克愿望链二, 5),
       .outcome = "解锁精神修炼.做假账精通"},
      {.name = "想要来三份",
       .effect = stepFrom(WishCounter::纳美克愿望链二, 6),
       .outcome = "资源上限类精神修炼上限变为200"},
      {.name = "想要色色的书",
       .effect = stepFrom(WishCounter::纳美克愿望链二, 7),
       .speech = "魔王竟然也有这样的爱好！那就把传教用的那份给你吧\n\n奇迹宝具.小薄本等级上限+1"},
  };
  return wishes;
}

}  // namespace

// Every kind other than earthBalls gets the second menu.
std::span<const Wish> wishesOf(int kind) { return kind == earthBalls ? earthWishes() : namekWishes(); }

// A wish with a refusal skips both tests, so being on the menu does not prove that it can be
// granted; the caller still has to ask canGrant and show the refusal if it fails.
bool isOffered(const GameDate& g, const Wish& wish) {
  return !wish.refusal.empty() || (met(g, wish.offeredOnce) && canGrant(g, wish));
}

// offeredOnce is left out on purpose of the menu: 想要内裤 passes here even after its achievement, and
// only isOffered hides it.
bool canGrant(const GameDate& g, const Wish& wish) { return met(g, wish.needs) && met(g, wish.effect.possible); }

// Does not test whether the wish is possible, so canGrant must come first; otherwise a counter
// could pass its limit. The sequel is left to the caller.
void grant(GameDate& g, const Wish& wish) {
  // A wish may consist of a sequel alone, as 卸载魔王安全卫士 does, and then has nothing to apply.
  if (wish.effect.apply) wish.effect.apply(g);
  if (wish.counted) gain(g.DragonBallTimes, 1);
}

// A speech replaces the whole text, outcome included. A wish with neither gets the bare farewell,
// without the blank line.
std::string farewellOf(const Wish& wish) {
  if (!wish.speech.empty()) return std::string(wish.speech);
  return cat("你的愿望已经实现了，再见！", when(!wish.outcome.empty(), "\n\n", wish.outcome));
}

}  // namespace kelvoran
