#pragma once

#include <array>
#include <string_view>

#include "core/state/game_date.h"
#include "platform/control.h"

namespace kelvoran {

/// A lasting wish that the summary lists with its level.
struct WishEntry {
  WishCounter counter{};
  int place = 0;  ///< The number of its control.
  std::string_view name;
  std::string_view label;
  std::string_view topic;
};

inline constexpr std::array<WishEntry, 6> wishEntries{{
    {WishCounter::宝具上限, 1, "提升宝具上限", "宝具上限提升Lv", "提升宝具上限help"},
    {WishCounter::扩建许可, 3, "增加扩建许可", "扩建许可上限提升Lv", "增加扩建许可help"},
    {WishCounter::自主建设, 5, "增加自主建设", "自主建设上限提升Lv", "增加自主建设help"},
    {WishCounter::万魔殿上限, 7, "增加万魔殿上限", "万魔殿上限提升Lv", "增加万魔殿上限help"},
    {WishCounter::万魔殿性能, 8, "提升万魔殿性能", "万魔殿性能提升Lv", "提升万魔殿性能help"},
    {WishCounter::拉拢议员, 9, "拉拢议员", "拉拢议员Lv", "想要拉拢议员help"},
}};

/// The figures of the hall of memories: the play statistics, and the summary of what earlier rounds have left. A line
/// of the summary stays once it has appeared.
class Statistics {
 public:
  Statistics();

  void PlayDateCheck(const GameDate& g);

  Text DateTxt1{"DateTxt1"};
  Text DateTxt2{"DateTxt2"};
  /// In the order in which they are read.
  std::array<Text, 9> counters;

  Text ExpTitle{"ExpTitle"};
  Button ExpDate0{"剩余经验"};
  Button SExpDateP{"剩余超越"};
  Button MaCodeDate{"剩余魔典"};
  EnumArray<Perk, Button, 18, 1> perks;
  std::array<Button, wishEntries.size()> wishes;
  Button ExpDBDate2{"统治世界的力量"};
  EnumArray<Skill, Button, 11> skills;

 private:
  void drawSummary(const GameDate& g);
  void drawSkill(const GameDate& g, Skill skill);
};

}  // namespace kelvoran
