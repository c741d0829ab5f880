#include "core/economy/storage.h"

#include <algorithm>

#include "core/economy/caps.h"
#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "governance/religion.h"

namespace kelvoran {
namespace {

/// Chakra has no cap until one has been worked out for it.
constexpr int leastChakraCap = 2'000;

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
  if (gameDate.EngineerAutoSet == 0) gameDate.EngineerAutoSet = 5;
  if (full(faith) && gameDate.autoDonate()) useReligion.donateAutomatically();
}

}  // namespace kelvoran
