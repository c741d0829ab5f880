/*
 * Measures how much of a stock turns into progress and brings the record in line with the
 * conquests and duels won. effectIn supplies the effect that pour works with, while the settle
 * functions unlock what the current standing allows.
 */
#include "research/campaign.h"

#include <algorithm>

#include "platform/text.h"

namespace kelvoran {

// With a band of 100 to 200, a Calculate of 99 gives none, 100 to 199 half and 200 full.
Effect effectIn(const GameDate& g, const std::optional<Band>& band) {
  if (!band || g.Calculate >= band->high) return Effect::full;
  return g.Calculate >= band->low ? Effect::half : Effect::none;
}

Pour pour(int stock, int divisor, Effect effect, Wide missing) {
  if (effect == Effect::none || divisor < 1) return {};
  // The share passes through single precision, which may round it up beyond the stock.
  const int exactShare = stock / divisor;
  const int share = std::min(stock, floorToInt(static_cast<float>(exactShare)));
  const int rate = effect == Effect::half ? 2 : 1;
  const int progress = share / rate;
  if (progress < 1) return {};
  // A stock of 1000 with divisor 10 at half effect offers 100 for 50 progress. If 80 is missing,
  // it spends 100; if 30 is missing, it spends 30 * 2 = 60 and finishes.
  if (progress < missing) return {.spent = share, .progress = progress};
  return {.spent = saturate(std::max<Wide>(missing, 0) * rate), .finishes = true};
}

std::string topicOf(Target target) { return cat(nameOf(target), "help"); }

void settleConquests(GameDate& g) {
  // Counted afresh from zero, so repeated calls do not inflate it.
  g.Colony = 0;
  for (const Target target : all<Target>()) {
    if (g.Invasion[target] < 1) continue;
    ++g.Colony;
    unlock(g, rowOf(target).opens);
  }
  if (g.PlayRound >= 2) g.reveal(Tech::精神之力);
  if (g.done(Tech::世界大战)) unlock(g, {Tech::解放恩底弥翁, Tech::侦查敌情});
}

std::string topicOf(Duel duel) {
  switch (duel) {
    case Duel::哥布林口手: return "VS哥布林杀手help";
    case Duel::鬼口队: return "VS鬼杀队help";
    case Duel::空白: return "VS空白help";
    default: return cat(nameOf(duel), "help");
  }
}

std::optional<Duel> nextDuel(const GameDate& g) {
  // The range is checked before the cast; at duelCount no duel is left.
  if (g.VSNo < 0 || g.VSNo >= duelCount) return std::nullopt;
  return static_cast<Duel>(g.VSNo + 1);
}

std::optional<Duel> openDuel(const GameDate& g) {
  const std::optional<Duel> duel = nextDuel(g);
  if (!duel) return std::nullopt;
  const std::optional<Tech> gate = rowOf(*duel).gate;
  return !gate || g.done(*gate) ? duel : std::nullopt;
}

void settleDuels(GameDate& g) {
  if (const auto duel = nextDuel(g)) unlock(g, rowOf(*duel).opens);
  if (const auto duel = openDuel(g)) unlock(g, rowOf(*duel).opensAfterGate);
}

int templeRelief(const GameDate& g) { return 20 * std::clamp(g.MaTempleLv[Temple::涅普提努神殿], 0, 30); }

Band bandOf(const GameDate& g, Duel duel) {
  const auto adjusted = [&](int bound) {
    // Relief, at most 600, comes off before the doubling, so under 强敌 a bound below strongFoeLimit
    // falls by twice the relief.
    if (duel == Duel::异世界舅舅) bound -= templeRelief(g);
    return g.under(Trial::强敌) ? bound + std::min(bound, strongFoeLimit) : bound;
  };
  const Band base = rowOf(duel).band;
  return {.low = adjusted(base.low), .high = adjusted(base.high)};
}

}  // namespace kelvoran
