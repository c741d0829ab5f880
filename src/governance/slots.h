#pragma once

namespace kelvoran {

struct GameDate;

/// 扩建许可: how many permits the realm may grant in all.
int permitLimit(const GameDate& g);

/// 自主建设: how many items may level themselves.
int autoBuildLimit(const GameDate& g);

}  // namespace kelvoran
