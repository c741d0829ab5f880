/*
 * Adds to the basic incomes, before the buffs, what facilities, temples, artefacts and kings
 * yield. Where a temple pays to work, drain tests the stock and books the cost in the same
 * Amounts, and its answer can decide whether a reward follows. The functions read the record and
 * add to a running sum, so the parts do not depend on one another's order.
 */
#include "core/economy/income.h"

namespace kelvoran {
namespace {

constexpr Grant<Facility> facilityYields[] = {
    {.source = Facility::计算机, .to = {productivity}, .with = Tech::开源脚本},
    {.source = Facility::核子加工设施, .to = {radiation}},
    {.source = Facility::社交平台, .to = {power}, .with = Tech::键盘侠},
    {.source = Facility::社交平台, .to = {gold}, .with = Tech::名作之壁},
    {.source = Facility::株式会社KC, .to = {soul}, .with = Tech::黑暗游戏},
    {.source = Facility::LoveLive, .to = {culture, faith, gold}},
    {.source = Facility::财团B, .to = {gold}},
    {.source = Facility::成为小说家吧, .to = {culture}},
    {.source = Facility::空间望远镜, .to = {science}},
    {.source = Facility::NicoNico, .to = {culture}},
    {.source = Facility::DecaDence, .to = {kr, crystal}},
};

constexpr Grant<Temple> templeYields[] = {
    {.source = Temple::阿库娅神殿, .to = {faith}, .each = 3},
    {.source = Temple::迪奥神殿, .to = {soul}},
    {.source = Temple::哥斯拉神殿, .to = {radiation}},
    {.source = Temple::鬼舞辻无惨神殿, .to = {mana}, .each = 2},
    {.source = Temple::锅盖头神殿, .to = {faith, gold}},
    {.source = Temple::赫鲁库神殿, .to = {power}, .each = 3},
};

/// Counts even before the first console is built.
void gameConsoles(const GameDate& g, Amounts& income) {
  if (!g.done(Tech::网络游戏) || g.under(Trial::盗版横行)) return;
  const Wide consoles = level(g, Facility::游戏主机) + level(g, Temple::涅普提努神殿);
  // 未成年魔保护法 takes precedence: 9 consoles give 4 kr, even with NoGameNoLife, which otherwise raises
  // 9 to 18.
  if (level(g, ShortBill::未成年魔保护法) > 0) {
    income[kr] += consoles / 2;
  } else {
    income[kr] += consoles * (level(g, ShortBill::NoGameNoLife) > 0 ? 2 : 1);
  }
  if (g.done(Tech::DLC地狱)) income[gold] += consoles;
}

void reviewBombing(const GameDate& g, Amounts& income) {
  const Wide networks = level(g, Facility::社交平台);
  // The stock of culture must be at least 200 for each network. Ten networks need 2,000, then
  // trade 3 culture for 3 kr a tick; below three networks nothing moves.
  if (level(g, ShortBill::评论轰炸) == 0 || g.stock[culture] < 200 * networks) return;
  income[culture] -= networks / 3;
  income[kr] += networks / 3;
}

/// The board has a thread for most of the endings reached.
void channel2(const GameDate& g, Amounts& income) {
  const Wide posts = levelUnderCard(g, Facility::Channel2);
  if (g.End[Ending::弘扬魔族文化]) income[culture] += posts;
  if (g.End[Ending::给人类断网]) income[science] += posts;
  if (g.End[Ending::用爆裂魔法解决]) income[mana] += posts;
  if (g.End[Ending::魔族的生活比较重要]) income[productivity] += posts;
  if (g.End[Ending::强烈谴责人类]) income[faith] += posts;
  if (g.End[Ending::养殖人类]) income[food] += posts;
}

void facilities(const GameDate& g, Amounts& income) {
  income.add(g, facilityYields, level);
  gameConsoles(g, income);
  reviewBombing(g, income);
  channel2(g, income);
  if (g.done(Tech::黑暗游戏) && g.done(Tech::K语言)) income[science] += level(g, Facility::株式会社KC);
  if (!g.reversed(Card::月))
    income.add({stone, radiation}, level(g, Facility::月面矿场) * (g.upright(Card::月) ? 4 : 2));
}

void temples(const GameDate& g, Amounts& income) {
  income.add(g, templeYields, level);

  const Wide fox = level(g, Temple::九尾狐神殿);
  // With 4 levels here and 3 of 鬼舞辻无惨神殿, a paid drain costs 20 mana and the next line returns 9.
  drain(g, income, {mana}, 5 * fox);
  income[mana] += 3 * std::min(fox, level(g, Temple::鬼舞辻无惨神殿));

  const Wide dracula = level(g, Temple::德拉克神殿);
  // The cost is booked by drain before the reward is added; 2 levels turn 10 power into 10 mana.
  if (drain(g, income, {power}, 5 * dracula)) income[mana] += 5 * dracula;
  const Wide tomie = level(g, Temple::富江神殿);
  if (drain(g, income, {soul}, tomie)) income[mana] += 4 * tomie;
  const Wide rabbit = level(g, Temple::大兔神殿);
  // One level eats 10 food and gives one each of masi, carbon and crystal; unfed, it gives none.
  if (drain(g, income, {food}, 10 * rabbit)) income.add({masi, carbon, crystal}, rabbit);
  const Wide serpent = level(g, Temple::黑蛇神殿);
  if (drain(g, income, {wood}, 10 * serpent)) income.add({soul, carbon, radiation}, serpent);
}

/// The sound depends on whether water or fire makes more of the power.
void headphones(const GameDate& g, Amounts& income) {
  const Wide water = inUse(g, Plant::水车发电);
  const Wide fire = inUse(g, Plant::火力发电);
  // A tie gives nothing. More water sends the level to faith, more fire to culture.
  if (g.done(Tech::HiFi) && water != fire) income[water > fire ? faith : culture] += level(g, Artefact::高保真耳机);
}

void artefacts(const GameDate& g, Amounts& income) {
  // This is the mana side of the photons that realmPowers grants in the late incomes. Both test
  // for more than 10 labs and 魔导器, so the two conditions have to change together.
  if (inUse(g, Consumer::光学实验室) > 10 && g.done(Tech::魔导器))
    drain(g, income, {mana}, 5 * level(g, Artefact::旭日之心));
  // Four teams in use still allow it, five do not.
  if (inUse(g, Policy::次元调查队) <= 4 && g.done(Tech::登月计划)) income[faith] += level(g, Artefact::朗基奴斯枪);

  const Wide cards = level(g, Artefact::卡表);
  // Five cards with 3 consoles give 3 gold; with NoGameNoLife and computing they give 10 and need
  // no consoles.
  income[gold] +=
      level(g, ShortBill::NoGameNoLife) > 0 && computing(g) ? 2 * cards : std::min(cards, level(g, Facility::游戏主机));
  headphones(g, income);
}

void kings(const GameDate& g, Amounts& income) {
  income[mana] += skillYield(g, KingSkill::魔力生成);
  if (skillWorks(g, KingSkill::真核融术)) income[radiation] += 2 * kingStrength(g, King::邪眼魔女);
  income[faith] += skillYield(g, KingSkill::信仰生成);
  income[soul] += skillYield(g, KingSkill::扎拉奇玛);
  income[kr] += skillYield(g, KingSkill::元素分馏);
  income[carbon] += skillYield(g, KingSkill::有机工业);
  income[radiation] += reportYield(g, KingSkill::工作汇报炼);
  income[kr] += reportYield(g, KingSkill::工作汇报营);

  if (skillWorks(g, KingSkill::社员保障)) {
    income[crystal] += level(g, Building::迷宫黑心企业);
    // Charged without a stock test: each level's crystal costs one gold.
    income[gold] -= level(g, Building::迷宫黑心企业);
  }
  // Unlike the other skills, this one also waits for its card to be unlocked.
  if (level(g, KingSkill::自爆的艺术) > 0 && g.ArcanaLv[Card::战车] >= 0 && g.done(Tech::骷髅骑手) &&
      g.done(Tech::自爆开关)) {
    income[soul] += 2 * level(g, Artefact::Note7);
  }
}

}  // namespace

void addOverlordIncome(const GameDate& g, Amounts& income) {
  facilities(g, income);
  temples(g, income);
  artefacts(g, income);
  kings(g, income);
  income.add({culture, kr}, 2 * level(g, EpicStructure::电子界));
}

}  // namespace kelvoran
