#pragma once

#include <cstdint>
#include <string>

#include "core/state/game_date.h"

namespace kelvoran {

/// What can be trained of every resource, chakra included.
enum class Training : std::uint8_t { production, cap };

std::string nameOf(Training training, Resource resource);
int& trainingLevel(GameDate& g, Training training, Resource resource);
int highestLevel(const GameDate& g, Training training, Resource resource);
/// The chakra that the level after `level` costs; 0 at the highest.
int nextPrice(const GameDate& g, Training training, Resource resource, int level);

bool isRevealed(const GameDate& g, Mastery mastery);
int highestLevel(const GameDate& g, Mastery mastery);
/// The chakra that the next level costs; 0 at the highest.
int nextPrice(const GameDate& g, Mastery mastery);

/// The masteries called 极限 share one allowance of levels, which 精神时间屋 grants.
bool sharesAllowance(Mastery mastery);
bool allowanceSpent(const GameDate& g);

}  // namespace kelvoran
