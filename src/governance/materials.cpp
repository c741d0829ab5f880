/*
 * Turns resources into materials by a table of recipes. batchSize() works out how many units the
 * stock and the setting MiracleAutoSet allow, and craftBatch() takes the resource for that many
 * and adds them to MiracleA. Neither looks at research, so researched() has to be asked
 * separately.
 */
#include "governance/materials.h"

#include <algorithm>

#include "core/state/numbers.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

constexpr int mostHeld = 2'000'000'000;

// A recipe is looked up by its material and not by a search for id, so the rows must keep the
// order of the enum. 千年古木 names no research and can be made from the start.
constexpr EnumArray<Material, Recipe, 20, 1> recipes{{{
    {.id = Material::千年古木, .resource = wood, .unitCost = 100'000},
    {.id = Material::水晶球, .resource = science, .unitCost = 200'000, .research = Tech::占星术},
    {.id = Material::金刚砂, .resource = stone, .unitCost = 100'000, .research = Tech::科考站},
    {.id = Material::禁书目录, .resource = culture, .unitCost = 200'000, .research = Tech::禁书库},
    {.id = Material::勇气旗帜, .resource = power, .unitCost = 200'000, .research = Tech::司令部},
    {.id = Material::暗黑物质, .resource = mana, .unitCost = 200'000, .research = Tech::催化剂},
    {.id = Material::大马士革钢, .resource = iron, .unitCost = 100'000, .research = Tech::合金},
    {.id = Material::贤者之石, .resource = soul, .unitCost = 100'000, .research = Tech::合成兽},
    {.id = Material::绯绯色金, .resource = gold, .unitCost = 100'000, .research = Tech::矮人工匠},
    {.id = Material::芯片, .resource = productivity, .unitCost = 100'000, .research = Tech::集成电路},
    {.id = Material::精炼油, .resource = carbon, .unitCost = 100'000, .research = Tech::炼油},
    {.id = Material::兵粮丸, .resource = food, .unitCost = 100'000, .research = Tech::应急食品},
    {.id = Material::殉葬品, .resource = faith, .unitCost = 100'000, .research = Tech::僵尸偶像},
    {.id = Material::奥利哈康, .resource = masi, .unitCost = 100'000, .research = Tech::幻之金属},
    {.id = Material::未元物质, .resource = crystal, .unitCost = 100'000, .research = Tech::未知合成},
    {.id = Material::SSR卡片, .resource = kr, .unitCost = 100'000, .research = Tech::网络游戏},
    {.id = Material::锎, .resource = radiation, .unitCost = 100'000, .research = Tech::魔体实验},
    {.id = Material::小徽章, .resource = honor, .unitCost = 100'000, .research = Tech::对策本部},
    {.id = Material::混沌体, .resource = photon, .unitCost = 100'000, .research = Tech::混沌理论},
    {.id = Material::悖论命题, .resource = philosophy, .unitCost = 100'000, .research = Tech::唯心主义},
}}};

}  // namespace

const Recipe& recipeOf(Material material) { return recipes[material]; }

bool researched(const GameDate& g, Material material) {
  const auto& research = recipes[material].research;
  return !research || g.done(*research);
}

int batchSize(const GameDate& g, Material material) {
  const Recipe& recipe = recipes[material];
  // With 750,000 wood at 100,000 a unit this gives 7: the whole batch makes 7, half makes 3 and
  // the single one makes 1.
  const int units = g.stock[recipe.resource] / recipe.unitCost;
  if (units < 1) return 0;
  if (g.MiracleAutoSet == number(Batch::all)) return units;
  // Half of one unit rounds down to 0; the minimum of 1 lets a single affordable unit still be
  // made.
  if (g.MiracleAutoSet == number(Batch::half)) return std::max(units / 2, 1);
  // A setting other than half or all ends up here.
  return 1;
}

bool craftBatch(GameDate& g, Material material) {
  const int units = batchSize(g, material);
  // The count is tested before the batch is added, so it may end above mostHeld by as much as one
  // batch.
  if (units < 1 || g.MiracleA[material] > mostHeld) return false;
  const Recipe& recipe = recipes[material];
  // This cannot take more than the stock holds, because batchSize() rounds down.
  g.stock[recipe.resource] -= units * recipe.unitCost;
  gain(g.MiracleA[material], units);
  return true;
}

// MaCode can fall back to 0, since one step of the blade costs 5 of it; the skill then keeps the
// grimoires in view.
bool showsGrimoires(const GameDate& g) { return g.MaCode > 0 || g.SExpLv[Skill::四天王出阵] > 0; }

bool countedInOverlay(const GameDate& g, Material material) {
  return g.MiracleA[material] > 0 || material == Material::千年古木;
}

}  // namespace kelvoran
