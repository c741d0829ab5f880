#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/state/price.h"

namespace kelvoran {

inline constexpr int topBladeRank = 8;
/// From this rank on, the blade adds to the experience of a round.
inline constexpr int experiencedBladeRank = 6;
inline constexpr std::size_t bladeStepCount = 19;

/// An amount of what is left over from earlier rounds.
struct Savings {
  int GameDate::* field = nullptr;
  std::string_view name;
  int amount = 0;
};

/// Levels of an artefact, melted into the blade.
struct Sacrifice {
  Artefact artefact{};
  int levels = 0;
  bool takesAll = false;  ///< The levels above those asked for are lost too.
};

/// One payment towards the next rank of 屠人宝刀.
struct BladeStep {
  int rank = 0;
  std::size_t flag = 0;  ///< Its element of `KnifeData`.
  Price price = {};
  std::optional<Savings> savings = {};
  std::optional<Sacrifice> sacrifice = {};
  std::string_view shortage;
};

std::span<const BladeStep, bladeStepCount> bladeSteps();
std::string_view bladeName(int rank);

/// What the step asks for, as its button says it.
std::string describe(const BladeStep& step);

/// It belongs to the present rank and has not been paid.
bool isDue(const GameDate& g, const BladeStep& step);
bool affordable(const GameDate& g, const BladeStep& step);
/// The step must be due and affordable.
void payStep(GameDate& g, const BladeStep& step);
/// Raises the rank if all three of its steps are paid.
void temperBlade(GameDate& g);

}  // namespace kelvoran
