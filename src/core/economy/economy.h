#pragma once

#include "core/state/resource.h"

namespace kelvoran {

/// The figures that the realm derives from the record as it runs. None of them is saved.
struct Economy {
  Economy() {
    Limit.fill(2'000);
    Limit[chakra] = 1'000;
    Plus[chakra] = 1;
  }

  PerResource<int> Limit{};      ///< storage caps
  PerResource<int> LimitPlus{};  ///< what of each cap is above the base
  PerResource<int> Plus{};       ///< incomes per tick
  PerResource<int> Buff{};       ///< each resource's own bonus, in per cent
  PerResource<int> BuffR{};      ///< the bonus in effect: with `AllBuff`, after the soft cap
  int AllBuff = 0;
  int BuffLimit = 300;
};

}  // namespace kelvoran
