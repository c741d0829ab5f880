#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/state/game_date.h"

namespace kelvoran {

using Bill = std::variant<LongBill, ShortBill>;

/// The long-term bills, then the short-term ones.
std::span<const Bill> allBills();

std::string_view nameOf(Bill bill);

/// The name of the help topic that explains it.
std::string topicOf(Bill bill);

/// A level for every bill: those in force, or those that the player is still weighing.
struct BillLevels {
  static BillLevels inForce(const GameDate& g) { return {g.ParliamentLvLong, g.ParliamentLvShort}; }

  int& operator[](Bill bill);
  int operator[](Bill bill) const;

  decltype(GameDate::ParliamentLvLong) LvLong;
  decltype(GameDate::ParliamentLvShort) LvShort;
};

/// Whether the realm has come far enough for the bill to be put before parliament.
bool onAgenda(const GameDate& g, Bill bill);

int highestLevel(const GameDate& g, Bill bill);

/// A bill that cannot stand beside this one has been chosen.
bool ruledOut(const BillLevels& levels, Bill bill);

/// 长远规划 cannot be raised once the World War has been fought.
bool tooLate(const GameDate& g, Bill bill);

/// The percentage that each level of 限定卡池 adds to the output of 氪金.
int limitedDrawBonus(const GameDate& g);

/// The points that the next level takes; 0 where there is none.
int nextPrice(const GameDate& g, const BillLevels& levels, Bill bill);

/// What the budget leaves once these levels are paid for; negative where it has shrunk below them.
int pointsLeft(const GameDate& g, const BillLevels& levels);

}  // namespace kelvoran
