#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/state/game_date.h"

namespace kelvoran {

/// The places in a king's block that mean the same for every king.
enum class KingSlot : std::uint8_t {
  firstTraining = 1,
  secondTraining = 2,
  versatility = 3,  ///< the skill that opens the second training
  freezingWave = 7,
  report = 8,
};

constexpr KingSkill skillOf(King king, KingSlot slot) {
  return static_cast<KingSkill>((number(king) - 1) * kingSkillBlock + static_cast<int>(slot));
}

struct KingSkillRow {
  KingSkill id;
  int levels = 1;
  /// The price of unlocking it, once for all rounds.
  int grimoires = 1;
  /// Level n costs n times these skill points.
  int points = 1;
  /// A reset does not give its points back.
  bool permanent = false;
  bool (*condition)(const GameDate&) = nullptr;
};

inline constexpr int lockedKingSkill = -1;
/// In chakra.
inline constexpr int skillResetPrice = 100'000;

/// Whether the kings have taken the field.
bool kingsOpen(const GameDate& g);

/// The tarot card that strengthens or silences a king.
Card cardOf(King king);

/// The most that either of a king's two trainings can be set to.
int MaxGrow(const GameDate& g, King king);
/// What a training's step buttons are named after: 邪眼魔女魔力.
std::string trainingName(KingSkill training);

int kingLevelCap(const GameDate& g);
/// The experience that a king's next level takes.
int EXPCost(const GameDate& g, King king);

std::span<const KingSkillRow> skillsOf(King king);
/// Each of a king's levels is worth one skill point.
int pointsLeft(const GameDate& g, King king);
int pointsToLearn(const GameDate& g, const KingSkillRow& skill);
/// The king has the points for its next level, and its condition holds.
bool canLearn(const GameDate& g, const KingSkillRow& skill);
bool isRevealed(const GameDate& g, const KingSkillRow& skill);

}  // namespace kelvoran
