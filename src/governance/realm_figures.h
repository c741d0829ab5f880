#pragma once

namespace kelvoran {

struct GameDate;

/// Brings the record's sums up to date, each once its research is done: `TariffAllLv`, `COCMP`, `ManaGather` and
/// `Lv30Num`. Time away is credited with the sums as they were left.
void recountFigures(GameDate& g);

/// Colonies won, and those that the economic zone stands for.
int colonyLevel(const GameDate& g);

int tariffLevel(const GameDate& g);

/// How many building levels make one level of 魔力聚集.
int manaGatherStep(const GameDate& g);

int manaGatherLevel(const GameDate& g);

/// Whether EX咖喱棒 counts towards 魔力聚集.
bool swordGathersMana(const GameDate& g);

}  // namespace kelvoran
