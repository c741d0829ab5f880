#pragma once

#include <cstdint>
#include <string>

#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "core/state/price.h"

namespace kelvoran {

bool isShown(const GameDate& g, Temple temple);
/// The price of the next level.
Cost templeCost(const GameDate& g, Temple temple);
/// Its levels cost half until it is back at its best level.
bool rebuildsAtHalfPrice(Temple temple);
/// The first eighteen temples give one answer to a shortage and to a cap; the later ones are silent at a cap.
bool complainsAtCap(Temple temple);
std::string shortageOf(Temple temple);

/// The cap on each temple's level.
int PandaemoniumMaxLv(const GameDate& g);
/// The cap on the sum of all their levels; it may be negative.
int templeTotalCap(const GameDate& g);
/// What a level of the religion or of 潘多拉魔盒 adds to that cap.
Wide templeCapStep(const GameDate& g);
/// The sum of the temples' levels as they stand now.
int templeLevels(const GameDate& g);
/// Stores the sums of their levels and of their best levels in the record.
void recountTemples(GameDate& g);

/// What limits all temples alike, worked out once for a whole screen of them.
struct TempleCaps {
  int each = 0;
  int total = 0;
  int used = 0;  ///< of the total
};

TempleCaps templeCaps(const GameDate& g);

enum class TempleState : std::uint8_t { affordable, unaffordable, maxed, totalReached };

TempleState stateOf(const GameDate& g, Temple temple, const TempleCaps& caps);

}  // namespace kelvoran
