/*
 * Awards achievements, counts the time played and shows the gallery of achievements and endings.
 * update() advances the clocks and runs MemoryCheck() on a timer, while MemoryCheckIn() makes
 * further checks and brings the gallery up to date. Both pass through awardIf() to award(), which
 * sets the flag in gameDate and lets GetAchievement() announce it and redraw the buttons.
 */
#include "governance/memory.h"

#include <algorithm>

#include "core/main_controller.h"
#include "core/state/numbers.h"
#include "governance/achievements.h"
#include "governance/perks.h"
#include "help/help.h"
#include "realm/end.h"
#include "realm/temples.h"

namespace kelvoran {
namespace {

/// Numbered like the flags in the save, which lie in two arrays.
std::string fieldOf(Achievement achievement) {
  const int place = number(achievement) - number(Achievement::怪物虐人);
  // 怪物虐人 itself becomes buttonMemory2_0; the achievements before it keep their own numbers.
  return place < 0 ? cat("buttonMemory", number(achievement)) : cat("buttonMemory2_", place);
}

/// 命运暴走 does not count.
bool isTroublemaker(const GameDate& g) {
  const auto finished = [&g](Trial trial) { return trial != Trial::命运暴走 && g.ChallengeFinish[trial] > 0; };
  return std::ranges::count_if(all<Trial>(), finished) >= 10;
}

}  // namespace

Memory::Memory(const Links& links) : Controller(links) {
  for (const Achievement achievement : all<Achievement>()) {
    const std::string name(nameOf(achievement));
    const std::string topic = topicOf(achievement);
    // From 一刀9999 on, the help topic is the main name of the button and the plain name an alias;
    // before that it is the other way round.
    const bool namedAsTopic = achievement >= Achievement::一刀9999;
    achievements[achievement]
        .named(namedAsTopic ? topic : name)
        .alsoNamed(namedAsTopic ? name : topic)
        .alsoNamed(fieldOf(achievement));
  }
  for (const Ending ending : all<Ending>()) {
    buttonEnd[ending]
        .named(cat("buttonEnd[", number(ending), "]"))
        .alsoNamed(cat("buttonEndTxt[", number(ending), "]"));
  }
}

void Memory::update(float seconds) {
  if (timecount.testThenAdd(seconds)) {
    gain(gameDate.GameTime, 1);
    gain(gameDate.RoundTime, 1);
  }
  // The checks have a timer of their own, so they do not run at each call of update().
  if (!oneSecond.testThenAdd(seconds)) return;
  MemoryCheck();
  if (MemoryMenu.shown()) statistics.PlayDateCheck(gameDate);
}

void Memory::award(Achievement achievement) {
  // The checks may run again and again, yet an achievement is announced once.
  if (gameDate.achieved(achievement)) return;
  // This must come before GetAchievement(), whose redraw counts and colours by these flags; set
  // later, the new achievement would still look grey.
  gameDate.achieved(achievement) = true;
  GetAchievement(cat("获得成就 【", nameOf(achievement), "】"));
}

void Memory::awardIf(bool earned, Achievement achievement) {
  if (earned) award(achievement);
}

void Memory::GetAchievement(std::string_view txt) {
  AchievementTxt.setText(txt);
  AchievementPanel.hide().show();
  MemoryAppearCheck();
}

void Memory::MemoryAppearCheck() {
  AchievementNumTxt.write("成就 （", achievementCount(gameDate), "/", std::ssize(all<Achievement>()), "）");
  for (const Achievement achievement : all<Achievement>()) {
    achievements[achievement].setScheme(gameDate.achieved(achievement) ? Scheme::white : Scheme::grey);
  }
  for (const Ending ending : all<Ending>()) {
    const bool reached = gameDate.End[ending];
    // The title of an ending stays hidden until it has been reached.
    buttonEnd[ending]
        .setScheme(reached ? Scheme::white : Scheme::grey)
        .setText(reached ? galleryTitle(ending) : "？？？");
  }
}

void Memory::MemoryCheck() {
  const auto& caps = useMain.economy.Limit;
  // One high cap among the four is enough, and 1,200,000 earns both of the achievements below.
  const int highestCap = std::max({caps[power], caps[mana], caps[science], caps[culture]});
  awardIf(highestCap >= 100'000, Achievement::写不下了);
  awardIf(highestCap >= 1'000'000, Achievement::百万级);
  awardIf(gameDate.done(Tech::侵攻), Achievement::作战开始);
  awardIf(gameDate.done(Tech::高贵金属), Achievement::不是内购);
  awardIf(gameDate.PlayRound > 1, Achievement::二周目);
}

void Memory::MemoryCheckIn() {
  const GameDate& g = gameDate;
  // Whole hours, rounded down: 35,999 seconds give 9 and 36,000 give 10.
  const int hours = g.GameTime / 3600;
  awardIf(hours >= 10, Achievement::游戏时间10);
  awardIf(hours >= 20, Achievement::游戏时间20);
  awardIf(hours >= 50, Achievement::游戏时间50);
  awardIf(g.CapitalismTimes >= 5, Achievement::谢谢观看);
  awardIf(g.CapitalismTimes >= 20, Achievement::加速);
  awardIf(g.CapitalismTimes >= 50, Achievement::感谢支持);
  // Asks for exactly 9,999, so a higher value does not earn it.
  awardIf(useMain.economy.Plus[power] == 9'999, Achievement::一刀9999);
  awardIf(g.VS17 == 1, Achievement::现实就是垃圾游戏);
  awardIf(isTroublemaker(g), Achievement::麻烦制造者);
  awardIf(PandaemoniumMaxLv(g) >= 40 && g.templeTotal() >= 1'000, Achievement::众神之力);
  // Needed even when nothing was won, since award() redraws just for a new achievement.
  MemoryAppearCheck();
  statistics.PlayDateCheck(g);
}

void Memory::ShowEnd(Ending ending) {
  if (gameDate.End[ending]) {
    useEnd.showStory(ending);
  } else {
    useHelp.GetHelp("未达成该结局");
  }
}

void Memory::explain(Skill skill) {
  // A skill with tiers is explained by the tier that the player holds, one without tiers by its
  // own name.
  const std::string_view name = tiersOf(skill).empty() ? nameOf(skill) : tierHeld(gameDate, skill);
  // With an empty name there is no topic to open, so nothing happens.
  if (!name.empty()) useHelp.SwitchHelp(cat(name, "help"));
}

}  // namespace kelvoran
