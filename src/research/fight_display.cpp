/*
 * Puts a fight's band into words and its progress into a bar, for duels and invasions alike.
 */
#include "research/fight_display.h"

#include <algorithm>

namespace kelvoran {
namespace {

std::string_view verdictOn(Effect effect) {
  if (effect == Effect::none) return "演算力不足，无法攻略";
  return effect == Effect::half ? "演算力不足，攻略效果减半" : "演算力充足，攻略效果正常";
}

}  // namespace

void showBand(Control& line, const GameDate& g, Band band) {
  line.write("战术等级", band.low, "-", band.high, " ", verdictOn(effectIn(g, band)));
}

float barFill(Wide progress, int cost) {
  // Whole per cents: at a cost of 2,000 one per cent is 20, so a progress of 50 gives 2 and fills
  // 0.02. The cost must be at least 100, or the divisor becomes 0.
  const Wide percent = std::clamp<Wide>(progress / (cost / 100), 0, 100);
  return static_cast<float>(percent) / 100;
}

}  // namespace kelvoran
