#include "monkey/hostile_record.h"

#include <array>
#include <concepts>
#include <limits>

#include "core/state/fields.h"

namespace kelvoran {
namespace {

constexpr int extremeCount = 5;

template <class Value>
Value extreme(int which) {
  using Limits = std::numeric_limits<Value>;
  return std::array<Value, extremeCount>{Limits::max(), Limits::lowest(), -1, 0, 1}.at(which);
}

}  // namespace

GameDate hostileRecord(GameDate g, Random& random) {
  // A few spoilt values get past the gates that many would shut, and like values add up where mixed ones would cancel.
  constexpr std::array rarities{1, 2, 5, 25};
  const int rarity = rarities.at(random.range(0, rarities.size()));
  const bool mixed = random.range(0, 2) == 0;
  const int favourite = random.range(0, 2) == 0 ? 0 : random.range(0, extremeCount);
  const auto spoil = [&]<class Value>(Value* slot) {
    if constexpr (std::signed_integral<Value> || std::floating_point<Value>) {
      if (random.range(0, rarity) == 0) *slot = extreme<Value>(mixed ? random.range(0, extremeCount) : favourite);
    }
  };

  const GameDate sound = g;
  for (const Field& field : fields()) {
    for (int index = 0; index < field.count(); ++index) std::visit(spoil, field.element(g, index));
  }
  // Research opens most rules, and an old version has many fields cleared on loading.
  if (random.range(0, 4) > 0) g.techs = sound.techs;
  if (random.range(0, 4) > 0) g.GameVer = sound.GameVer;
  return g;
}

}  // namespace kelvoran
