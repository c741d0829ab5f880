/*
 * Counts the achievements earned, turns the count into a percentage bonus, and maps achievements
 * and endings to the texts that go with them.
 */
#include "governance/achievements.h"

#include <algorithm>

#include "core/state/game_date.h"
#include "platform/text.h"

namespace kelvoran {

int achievementCount(const GameDate& g) {
  return static_cast<int>(std::ranges::count_if(all<Achievement>(), [&](Achievement a) { return g.achieved(a); }));
}

int achievementBonus(const GameDate& g) {
  if (g.PlayRound <= 1) return 0;
  const int count = achievementCount(g);
  // The bands meet without a drop: 5 achievements give 25, 6 give 28, 20 give 70 and 21 give 71.
  if (count <= 5) return 5 * count;
  return count <= 20 ? 3 * count + 10 : count + 50;
}

std::string topicOf(Achievement achievement) {
  return achievement == Achievement::WorkWork ? "Workworkhelp" : cat(nameOf(achievement), "help");
}

std::string_view galleryTitle(Ending ending) {
  constexpr EnumArray<Ending, std::string_view, 9, 1> titles{{"小薄本大流行", "该页无法显示", "游戏被腰斩？", "手滑了",
                                                              "魔族安居乐业", "魔族表示强烈谴责！", "肥宅育成计划",
                                                              "一半的世界", "地球联邦，成立！"}};
  return titles[ending];
}

}  // namespace kelvoran
