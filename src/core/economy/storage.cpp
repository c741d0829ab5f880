/*
 * Holds every stock within its cap, draws stock and cap on the counters, and spends from stocks
 * that are full. DateLimit stores the caps in the shared economy and opens the gate that DateCheck
 * waits behind; DateCheck then clamps, draws and ends with the automatic spending. The clamping
 * has to come first, as a stock counts as full by comparison with its cap. While Leave is set the
 * stocks are still clamped and spent, but not drawn.
 */
#include "core/economy/storage.h"

#include <algorithm>

#include "core/economy/caps.h"
#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "governance/materials.h"
#include "governance/miracle.h"
#include "governance/religion.h"
#include "realm/engineer.h"
#include "realm/projects.h"
#include "research/science.h"

namespace kelvoran {
namespace {

/// Chakra has no cap until one has been worked out for it.
constexpr int leastChakraCap = 2'000;

/// The order in which full stocks are served, each named by the material that is crafted from it.
constexpr Material servingOrder[] = {
    Material::殉葬品,   Material::千年古木, Material::勇气旗帜, Material::禁书目录, Material::大马士革钢,
    Material::水晶球,   Material::金刚砂,   Material::贤者之石, Material::暗黑物质, Material::奥利哈康,
    Material::兵粮丸,   Material::绯绯色金, Material::芯片,     Material::SSR卡片,  Material::精炼油,
    Material::未元物质, Material::锎,       Material::小徽章,   Material::混沌体,   Material::悖论命题,
};

// This leans on the order of the enum: honor and whatever is declared after it may go below zero,
// as science may.
bool mayBeOwed(Resource resource) { return resource == science || resource >= honor; }

/// Above 100000 in units of 万, cut to two decimals: "12.34万".
std::string abridged(int amount) {
  // 123456 splits into 12, 3 and 4 and is cut, not rounded. Exactly 100000 is written in full, and
  // so is any debt, since a negative amount takes this branch too.
  if (amount <= 100'000) return cat(amount);
  return cat(amount / 10'000, ".", amount / 1'000 % 10, amount / 100 % 10, "万");
}

}  // namespace

void Storage::DateLimit() {
  updateCaps(gameDate, useMain.economy);
  LimitStart = true;
}

void Storage::DateCheck() {
  if (!LimitStart) return;
  for (const Resource resource : all<Resource>()) {
    const int cap = useMain.economy.Limit[resource];
    // Until its cap reaches 2000, chakra is neither clamped nor drawn, so a cap still at zero does
    // not wipe out the stock.
    if (resource == chakra && cap < leastChakraCap) continue;
    int& stock = gameDate.stock[resource];
    stock = std::min(stock, cap);
    if (!mayBeOwed(resource)) stock = std::max(stock, 0);
    if (!useMain.Leave) show(resource, cap);
  }
  gameDate.CapitalismPower = std::max(gameDate.CapitalismPower, 0);
  if (!useMain.gathering.overloaded()) useMain.gathering.ODMSG.hide();
  useAuto();
}

void Storage::showFromTheStart() {
  // A copy, so that these caps stay out of the shared economy and LimitStart stays as it is.
  Economy economy = useMain.economy;
  updateCaps(gameDate, economy);
  for (const Resource resource : all<Resource>()) {
    if (resource != chakra || economy.Limit[resource] >= leastChakraCap) show(resource, economy.Limit[resource]);
  }
}

void Storage::show(Resource resource, int cap) {
  const std::pair figures{gameDate.stock[resource], cap};
  // The exchange stores the new pair and returns the old one. At first that is an empty optional,
  // which equals no pair, so the first call always draws.
  if (std::exchange(shown_[resource], figures) == figures) return;
  Control& text = useMain.counters[resource].Num.write(abridged(figures.first), " / ", abridged(figures.second));
  text.fontSize(text.text().size() < 22 ? 20 : 16);
}

bool Storage::full(Resource resource) const { return gameDate.stock[resource] >= useMain.economy.Limit[resource]; }

void Storage::useAuto() {
  const GameDate& g = gameDate;
  if (g.EngineerAutoSet == 0) gameDate.EngineerAutoSet = 5;

  // Each taker may leave the stock below its cap, and so nothing for the next.
  for (const Material material : servingOrder) {
    const Resource resource = recipeOf(material).resource;
    if (!full(resource)) continue;
    if (resource == power) useScience.invasions.DoPowerCostAuto();
    // Fullness is asked again before each further taker, because the one before may have spent the
    // stock. For power that means invasions come first, then duels, crafting and the project.
    if (full(resource) && (resource == power || resource == culture)) useScience.duels.investAutomatically(resource);
    if (full(resource) && g.autoCraft(material)) useMiracle.craft(material);
    if (full(resource) && resource == faith && g.autoDonate()) useReligion.donateAutomatically();
    const std::optional<Project> project = projectFedWith(resource);
    if (full(resource) && project && g.EngineerAuto[*project]) useEngineer.investAutomatically(*project);
  }

  // Runs after the whole serving order, so it gets only stocks that are still full once the other
  // takers have had their turn.
  if (!g.EngineerEx3Auto || !g.done(Tech::形式主义)) return;
  for (const Resource resource : ordinaryResources()) {
    if (full(resource)) useEngineer.豆腐渣工程(resource);
  }
}

}  // namespace kelvoran
