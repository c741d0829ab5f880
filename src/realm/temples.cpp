/*
 * Decides which temples are shown, what their next level costs and how far they may grow. Fixed
 * facts come from one table row per temple, and the rest is computed from the record on request.
 * templeCaps gathers the two caps and the levels in use, and stateOf then judges one temple
 * against them. Apart from recountTemples, which stores two sums, the functions leave the record
 * as it is.
 */
#include "realm/temples.h"

#include <algorithm>

#include "governance/policies.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// A count of 0 means that no wish is needed, and the counter is then ignored.
struct WishesMade {
  WishCounter counter = WishCounter::地球愿望链;
  int count = 0;
};

struct TempleRow {
  Temple id;
  Tech research;
  WishesMade wishes = {};
  Resource paidIn;
  int firstPrice;
};

// A temple is looked up by its place, so the rows must keep the order of the enum.
constexpr EnumArray<Temple, TempleRow, 32, 1> rows{{{
    {.id = Temple::肥胖陆行鸟神殿, .research = Tech::神明崇拜, .paidIn = food, .firstPrice = 500'000},
    {.id = Temple::巴哈姆特神殿, .research = Tech::神明崇拜, .paidIn = crystal, .firstPrice = 500'000},
    {.id = Temple::美杜莎神殿, .research = Tech::神明崇拜, .paidIn = stone, .firstPrice = 1'000'000},
    {.id = Temple::利维坦神殿, .research = Tech::神明崇拜, .paidIn = wood, .firstPrice = 1'000'000},
    {.id = Temple::洛基神殿, .research = Tech::神明崇拜, .paidIn = science, .firstPrice = 1'000'000},
    {.id = Temple::尼德霍格神殿, .research = Tech::神明崇拜, .paidIn = masi, .firstPrice = 1'000'000},
    {.id = Temple::涅普提努神殿, .research = Tech::神明崇拜, .paidIn = culture, .firstPrice = 1'000'000},
    {.id = Temple::阿库娅神殿,
     .research = Tech::神明崇拜,
     .wishes = {WishCounter::地球愿望链, 1},
     .paidIn = faith,
     .firstPrice = 1'000'000},
    {.id = Temple::伊芙利特神殿, .research = Tech::火神崇拜, .paidIn = carbon, .firstPrice = 1'000'000},
    {.id = Temple::阿努比斯神殿, .research = Tech::死亡崇拜, .paidIn = soul, .firstPrice = 1'000'000},
    {.id = Temple::邪神saber神殿, .research = Tech::邪神崇拜, .paidIn = carbon, .firstPrice = 1'000'000},
    {.id = Temple::迪奥神殿, .research = Tech::种族变异, .paidIn = soul, .firstPrice = 1'000'000},
    {.id = Temple::哥斯拉神殿, .research = Tech::怪兽崇拜, .paidIn = radiation, .firstPrice = 1'000'000},
    {.id = Temple::拉哈尔神殿, .research = Tech::异界魔王崇拜, .paidIn = power, .firstPrice = 1'500'000},
    {.id = Temple::葛沃兰德神殿, .research = Tech::兄贵崇拜, .paidIn = culture, .firstPrice = 1'500'000},
    {.id = Temple::九尾狐神殿, .research = Tech::尾兽崇拜, .paidIn = crystal, .firstPrice = 1'000'000},
    {.id = Temple::咕咕鸡神殿,
     .research = Tech::神明崇拜,
     .wishes = {WishCounter::地球愿望链, 6},
     .paidIn = food,
     .firstPrice = 1'500'000},
    {.id = Temple::萨塔妮亚神殿, .research = Tech::大恶魔崇拜, .paidIn = mana, .firstPrice = 1'500'000},
    {.id = Temple::达玛神殿, .research = Tech::职业介绍所, .paidIn = productivity, .firstPrice = 1'500'000},
    {.id = Temple::迦希神殿, .research = Tech::女王崇拜, .paidIn = masi, .firstPrice = 1'500'000},
    {.id = Temple::鬼舞辻无惨神殿, .research = Tech::鬼之始祖崇拜, .paidIn = mana, .firstPrice = 2'000'000},
    {.id = Temple::利姆鲁神殿, .research = Tech::转生者崇拜, .paidIn = crystal, .firstPrice = 1'500'000},
    {.id = Temple::两面宿傩神殿, .research = Tech::诅咒师崇拜, .paidIn = power, .firstPrice = 2'000'000},
    {.id = Temple::德拉克神殿, .research = Tech::真祖崇拜, .paidIn = honor, .firstPrice = 1'500'000},
    {.id = Temple::富江神殿, .research = Tech::再生体崇拜, .paidIn = soul, .firstPrice = 2'000'000},
    {.id = Temple::白鲸神殿, .research = Tech::三大魔兽, .paidIn = masi, .firstPrice = 2'000'000},
    {.id = Temple::大兔神殿, .research = Tech::三大魔兽, .paidIn = food, .firstPrice = 2'000'000},
    {.id = Temple::黑蛇神殿, .research = Tech::三大魔兽, .paidIn = crystal, .firstPrice = 2'000'000},
    {.id = Temple::安兹乌尔恭神殿,
     .research = Tech::神明崇拜,
     .wishes = {WishCounter::纳美克愿望链一, 6},
     .paidIn = mana,
     .firstPrice = 2'000'000},
    {.id = Temple::邪神酱神殿, .research = Tech::动画众筹, .paidIn = honor, .firstPrice = 2'000'000},
    {.id = Temple::锅盖头神殿, .research = Tech::传销布教, .paidIn = faith, .firstPrice = 2'000'000},
    {.id = Temple::赫鲁库神殿, .research = Tech::罪人崇拜, .paidIn = power, .firstPrice = 2'000'000},
}}};

constexpr int priceStep = 100'000;

// Adds in Wide, so that large levels are cut to the int range at the end instead of overflowing on
// the way.
int sumOf(const decltype(GameDate::MaTempleLv)& levels) {
  Wide sum = 0;
  for (const Temple temple : all<Temple>()) sum += levels[temple];
  return saturate(sum);
}

}  // namespace

// 咕咕鸡神殿, for example, needs its research and 地球愿望链 at 6 or more, which the wish 崇拜无敌生物 reaches by
// stepping the chain from 5.
bool isShown(const GameDate& g, Temple temple) {
  const auto& [counter, count] = rows[temple].wishes;
  return g.done(rows[temple].research) && (count == 0 || g.ExpDB[counter] >= count);
}

// 肥胖陆行鸟神殿 at level 3 asks 500'000 + 3 * 100'000 = 800'000 food for level 4, or 400'000 if its best
// level was 5. A negative level is priced as 0.
Cost templeCost(const GameDate& g, Temple temple) {
  const int level = std::max(g.MaTempleLv[temple], 0);
  const Wide full = rows[temple].firstPrice + Wide{priceStep} * level;
  // The comparison is strict: at the best level the next one is new ground and costs the full
  // price.
  const bool halved = rebuildsAtHalfPrice(temple) && level < g.MaTempleHighLv[temple];
  return {rows[temple].paidIn, saturate(halved ? full / 2 : full)};
}

// Rests on the order of the enum, as complainsAtCap does. A temple inserted before the one named
// here would join the group.
bool rebuildsAtHalfPrice(Temple temple) { return temple <= Temple::德拉克神殿; }

bool complainsAtCap(Temple temple) { return temple <= Temple::萨塔妮亚神殿; }

std::string shortageOf(Temple temple) {
  return cat(nameOf(rows[temple].paidIn), complainsAtCap(temple) ? "不足或已达到上限" : "不足");
}

// With theology at 5, Solomon72Level at 72, ten altars and no other bonus, the cap is 20 + 5 + 3 +
// 2 = 30. Under 无魔神论 it is 0, so stateOf calls even an unbuilt temple maxed.
int PandaemoniumMaxLv(const GameDate& g) {
  if (g.under(Trial::无魔神论)) return 0;
  const int theology = g.perks[Perk::神学理论];
  const int altars = g.EpicBLv[EpicStructure::猩红祭坛];
  Wide cap = Wide{20} + std::max(g.ExpDB[WishCounter::万魔殿性能], 0);
  if (theology >= 1 && theology <= 10) cap += theology;
  // Whole steps of 24 count: 71 gives 2 and 72 gives 3.
  if (theology > 0) cap += std::max(g.Solomon72Level, 0) / 24;
  if (altars >= 5) ++cap;
  if (altars >= 10) ++cap;
  if (g.SitennouSkill[KingSkill::魔教仪式] > 2) ++cap;
  if (g.ParliamentLvLong[LongBill::魔神王契约] > 0 && Wide{g.ChurchLevel} + g.AltarLevel >= 100) ++cap;
  return saturate(cap);
}

int templeTotalCap(const GameDate& g) {
  Wide cap = 20;
  // A source at zero or below is skipped, so a religion still under level 8 takes nothing away
  // from the cap. Both factors are cut to the int range before they are multiplied.
  const auto add = [&cap](Wide levels, Wide each = 1) {
    if (levels > 0) gain(cap, Wide{saturate(levels)} * saturate(each));
  };
  // Religion at 12 with 神话精通 at 3 adds (12 - 8) * (5 + 3) = 32.
  add(Wide{g.ReligionLevel} - 8, templeCapStep(g));
  add(Wide{g.EngineerEX1.level} - 2, templeCapStep(g));

  add(g.level(Artefact::四魂之玉));
  add(g.level(Artefact::石假面));
  add(g.perks[Perk::神学理论], 5);
  add(g.chakraBuff3[Mastery::建造神殿精通], 5);
  add(g.ExpDB[WishCounter::万魔殿上限], 5);
  add(g.EpicBLv[EpicStructure::猩红祭坛], 10);
  add(g.templeLand(), 20);

  add(g.ObeliskLevel);
  add(g.ValhallaLevel);
  // The bill raises the worth of a level from 1: at bill level 2, ten levels add 10 * 3 = 30. A
  // negative bill level counts as 0.
  add(g.Solomon72Level, Wide{std::max(g.ParliamentLvLong[LongBill::地狱门契约], 0)} + 1);
  if (g.done(Tech::泛神论)) add(Wide{g.ChurchLevel} + g.AltarLevel + g.JinjaLevel);

  add(g.ParliamentLvLong[LongBill::敬仰神明]);
  add(g.ParliamentLvLong[LongBill::女武神契约], Wide{g.ValhallaLevel} + g.ObeliskLevel);
  add(g.ParliamentLvLong[LongBill::异形神契约], Wide{g.ZergLevel} + g.PalWordLv);
  add(g.Politics[Policy::圣杯战争].owned, 2);
  if (saintsConvert(g)) add(g.Politics[Policy::圣女审判].owned, 2);

  // A reversed 教皇 shuts off both the skill and the book. Upright, it adds 10 to the book, but not
  // without the book and 工作汇报神.
  if (!g.reversed(Card::教皇)) {
    add(g.SitennouSkill[KingSkill::魔教仪式], g.SitennouLv[King::无欲使徒]);
    const int book = g.level(Artefact::恶魔之书);
    if (book > 0 && g.SitennouSkill[KingSkill::工作汇报神] > 0) add(Wide{book} + (g.upright(Card::教皇) ? 10 : 0));
  }
  if (g.upright(Card::女祭司)) gain(cap, 100);
  // This can push the cap below zero: 20 with no other source becomes -180, and stateOf then
  // answers totalReached for temples still below their own cap.
  if (g.reversed(Card::女祭司)) gain(cap, -200);
  return saturate(cap);
}

Wide templeCapStep(const GameDate& g) { return Wide{5} + std::max(g.chakraBuff3[Mastery::神话精通], 0); }

int templeLevels(const GameDate& g) { return sumOf(g.MaTempleLv); }

// The stored sums do not follow a change of level by themselves, so this has to run after one.
// templeCaps does not depend on them, as it adds the levels up afresh.
void recountTemples(GameDate& g) {
  g.templeTotal() = templeLevels(g);
  g.MaTempleHighLv.elements[0] = sumOf(g.MaTempleHighLv);
}

// The result is a snapshot: once a level has been built, used is out of date and the caps must be
// taken again.
TempleCaps templeCaps(const GameDate& g) {
  return {.each = PandaemoniumMaxLv(g), .total = templeTotalCap(g), .used = templeLevels(g)};
}

// The order of the tests sets the answer: a temple at its own cap is maxed even when the total is
// used up too, and the price matters only below both caps.
TempleState stateOf(const GameDate& g, Temple temple, const TempleCaps& caps) {
  if (g.MaTempleLv[temple] >= caps.each) return TempleState::maxed;
  if (caps.used >= caps.total) return TempleState::totalReached;
  const Cost cost = templeCost(g, temple);
  return held(g, cost.currency) >= cost.amount ? TempleState::affordable : TempleState::unaffordable;
}

}  // namespace kelvoran
