#include "core/economy/storage.h"

#include <algorithm>

#include "core/economy/caps.h"
#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "governance/miracle.h"
#include "governance/religion.h"
#include "realm/engineer.h"
#include "research/science.h"

namespace kelvoran {
namespace {

/// Chakra has no cap until one has been worked out for it.
constexpr int leastChakraCap = 2'000;

/// Where a full stock goes. Faith has no project: it goes to the faith pool.
struct Outlet {
  Resource resource;
  Material material;
  std::optional<Project> project = {};
};

/// In the order in which they are served.
constexpr Outlet outlets[] = {
    {faith, Material::殉葬品},
    {wood, Material::千年古木, Project::脚手架},
    {power, Material::勇气旗帜, Project::军事演习},
    {culture, Material::禁书目录, Project::魔族日报},
    {iron, Material::大马士革钢, Project::集装箱},
    {science, Material::水晶球, Project::研究所},
    {stone, Material::金刚砂, Project::纪念碑},
    {soul, Material::贤者之石, Project::魔经},
    {mana, Material::暗黑物质, Project::魔导协会},
    {masi, Material::奥利哈康, Project::炼金工房},
    {food, Material::兵粮丸, Project::农科院},
    {gold, Material::绯绯色金, Project::魔联储},
    {productivity, Material::芯片, Project::工业园区},
    {kr, Material::SSR卡片, Project::光刻机},
    {carbon, Material::精炼油, Project::化工基地},
    {crystal, Material::未元物质, Project::超魔导锅炉},
    {radiation, Material::锎, Project::反应堆},
    {honor, Material::小徽章, Project::市政厅},
    {photon, Material::混沌体, Project::粒子发生器},
    {philosophy, Material::悖论命题, Project::调停局},
};

bool mayBeOwed(Resource resource) { return resource == science || resource >= honor; }

/// Above 100000 in units of 万, cut to two decimals: "12.34万".
std::string abridged(int amount) {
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
    if (resource == chakra && cap < leastChakraCap) continue;
    int& stock = gameDate.stock[resource];
    stock = std::min(stock, cap);
    if (!mayBeOwed(resource)) stock = std::max(stock, 0);
    if (!useMain.Leave) show(resource);
  }
  gameDate.CapitalismPower = std::max(gameDate.CapitalismPower, 0);
  if (!useMain.gathering.overloaded()) useMain.gathering.ODMSG.hide();
  useAuto();
}

void Storage::show(Resource resource) {
  const std::pair figures{gameDate.stock[resource], useMain.economy.Limit[resource]};
  if (std::exchange(shown_[resource], figures) == figures) return;
  Control& text = useMain.counters[resource].Num.write(abridged(figures.first), " / ", abridged(figures.second));
  text.fontSize(text.text().size() < 22 ? 20 : 16);
}

bool Storage::full(Resource resource) const { return gameDate.stock[resource] >= useMain.economy.Limit[resource]; }

void Storage::useAuto() {
  const GameDate& g = gameDate;
  if (g.EngineerAutoSet == 0) gameDate.EngineerAutoSet = 5;

  // Each taker may leave the stock below its cap, and so nothing for the next.
  for (const auto& [resource, material, project] : outlets) {
    if (!full(resource)) continue;
    if (resource == power) useScience.invasions.DoPowerCostAuto();
    if (full(resource) && (resource == power || resource == culture)) useScience.duels.investAutomatically(resource);
    if (full(resource) && g.autoCraft(material)) useMiracle.craft(material);
    if (full(resource) && resource == faith && g.autoDonate()) useReligion.donateAutomatically();
    if (full(resource) && project && g.EngineerAuto[*project]) useEngineer.investAutomatically(*project);
  }

  if (!g.EngineerEx3Auto || !g.done(Tech::形式主义)) return;
  for (const Resource resource : ordinaryResources()) {
    if (full(resource)) useEngineer.豆腐渣工程(resource);
  }
}

}  // namespace kelvoran
