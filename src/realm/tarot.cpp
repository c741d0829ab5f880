/*
 * Prices the unlocking of cards and adds up how the cards are set, reading the record without
 * changing it. canUnlock takes its price from unlockCost, and settingsTotal sums settingOf over
 * the cards, to be held against settingsLimit.
 */
#include "realm/tarot.h"

#include <utility>

namespace kelvoran {
namespace {

constexpr int lockedCard = -9;
constexpr int materialPrice = 100'000;
constexpr int chakraPrice = 5'000'000;

/// The other two cards, 愚者 and 死神, are paid for in chakra.
constexpr std::pair<Card, Material> cardMaterials[] = {
    {Card::魔术师, Material::暗黑物质}, {Card::女祭司, Material::殉葬品}, {Card::皇后, Material::奥利哈康},
    {Card::皇帝, Material::绯绯色金},   {Card::教皇, Material::贤者之石}, {Card::恋人, Material::禁书目录},
    {Card::战车, Material::大马士革钢}, {Card::力量, Material::勇气旗帜}, {Card::隐者, Material::锎},
    {Card::命运之轮, Material::水晶球}, {Card::正义, Material::小徽章},   {Card::倒吊人, Material::精炼油},
    {Card::节制, Material::千年古木},   {Card::恶魔, Material::SSR卡片},  {Card::塔, Material::芯片},
    {Card::星, Material::兵粮丸},       {Card::月, Material::金刚砂},     {Card::太阳, Material::混沌体},
    {Card::审判, Material::悖论命题},   {Card::世界, Material::未元物质},
};

}  // namespace

bool isLocked(const GameDate& g, Card card) { return g.ArcanaLv[card] == lockedCard; }

// A card without a row in the table falls through to chakra, so a new card left out of the table
// would cost 5'000'000 chakra with no error.
Cost unlockCost(Card card) {
  for (const auto& [paidFor, material] : cardMaterials) {
    if (paidFor == card) return {material, materialPrice};
  }
  return {chakra, chakraPrice};
}

// The grimoire is tested apart because unlockCost leaves it out.
bool canUnlock(const GameDate& g, Card card) { return g.MaCode > 0 && affordable(g, {unlockCost(card)}); }

int settingOf(const GameDate& g, Card card) {
  if (g.reversed(card)) return -1;
  return g.upright(card) ? 1 : 0;
}

int settingsTotal(const GameDate& g) {
  int total = 0;
  // Three upright cards and one reversed give 3 - 1 = 2.
  for (const Card card : all<Card>()) total += settingOf(g, card);
  return total;
}

int settingsLimit(const GameDate& g) { return g.chakraBuff3[Mastery::预言精通]; }

}  // namespace kelvoran
