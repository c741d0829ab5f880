#pragma once

namespace kelvoran {

struct GameDate;

/// By how much prices grow from one level to the next.
struct Growth {
  float Creep;   ///< unlimited buildings
  float Creep2;  ///< policies
  float Creep3;  ///< building levels from 30 on
};

Growth growth(const GameDate& g);

}  // namespace kelvoran
