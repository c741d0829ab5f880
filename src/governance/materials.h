#pragma once

#include <optional>
#include <string>

#include "core/state/game_date.h"

namespace kelvoran {

/// How much of a resource one act of crafting uses, by hand or automatically.
enum class Batch { one = 1, half, all };

struct Recipe {
  Material id{};
  Resource resource{};
  int unitCost = 0;
  std::optional<Tech> research = {};
};

const Recipe& recipeOf(Material material);
bool researched(const GameDate& g, Material material);

/// The units that the chosen batch would make; 0 while not even one can be paid for.
int batchSize(const GameDate& g, Material material);

/// False when nothing was made: the resource is short, or the count is already beyond all need.
bool craftBatch(GameDate& g, Material material);

/// Grimoires are mentioned once the player has some, or a use for them.
bool showsGrimoires(const GameDate& g);

/// Whether the overlay of materials lists it: one that is held, and the first always.
bool countedInOverlay(const GameDate& g, Material material);

}  // namespace kelvoran
