/*
 * Names the labels of the statistics in the constructor and fills them from the record whenever
 * PlayDateCheck is called. Counters are matched by index with counterRows, and wishes with
 * wishEntries. The summary lines start hidden, and drawSummary shows each one whose condition
 * holds.
 */
#include "governance/statistics.h"

#include "core/state/numbers.h"
#include "governance/materials.h"
#include "governance/perks.h"
#include "research/penalties.h"

namespace kelvoran {
namespace {

struct CounterRow {
  std::string_view control;
  std::string_view label;
  // A function rather than a member pointer, so that computed figures can stand in the table
  // beside plain fields.
  Wide (*value)(const GameDate&);
  std::string_view unit = {};
};

// Turns a member pointer into a function of the type that CounterRow stores, widening the field on
// the way.
template <auto member>
Wide read(const GameDate& g) {
  return g.*member;
}

Wide overtimeHours(const GameDate& g) { return overworkedHours(g); }

constexpr std::array<CounterRow, 9> counterRows{{
    {"DateTxt3", "当前周目数：", read<&GameDate::PlayRound>},
    {"DateTxt4", "积蓄力量次数：", read<&GameDate::GetPowerTimes>},
    {"DateTxt7", "本周目积蓄力量次数：", read<&GameDate::GetPowerTimesRound>},
    {"DateTxt5", "资本主义之力次数：", read<&GameDate::CapitalismTimes>},
    {"DateTxt6", "向神龙许愿次数：", read<&GameDate::DragonBallTimes>},
    {"DateTxt8", "猎杀勇者次数：", read<&GameDate::KillHero>},
    {"DateTxt9", "本周目说得敌人次数：", read<&GameDate::VStruth>},
    {"DateTxt10", "累积说得敌人总数：", read<&GameDate::VStruthAll>},
    {"DateTxt11", "本周目过度加班时长：", overtimeHours, "小时"},
}};

void writeTime(Control& text, std::string_view label, int seconds) {
  // 3725 seconds come out as 1小时2分5秒.
  text.write(label, seconds / 3600, "小时", seconds % 3600 / 60, "分", seconds % 60, "秒");
}

/// A line of the summary is its own label.
void prepareLine(Control& line, const std::string& field, const std::string& label) {
  line.alsoNamed(field).alsoNamed(label).hide();
}

void prepareLine(Control& line, const std::string& field) { prepareLine(line, field, field + "Txt"); }

// Only ever shows; the hiding was done by prepareLine. Text written in the argument is written
// even when the condition fails.
void showIf(bool condition, Control& line) {
  if (condition) line.show();
}

}  // namespace

Statistics::Statistics() {
  for (std::size_t i = 0; i < counters.size(); ++i) counters[i].named(std::string(counterRows[i].control));
  ExpTitle.hide();
  prepareLine(ExpDate0, "ExpDate0");
  prepareLine(SExpDateP, "SExpDateP");
  prepareLine(MaCodeDate, "MaCodeDate");
  // This line carries no number, so its text is set once here and drawSummary only shows it.
  prepareLine(ExpDBDate2.setText(ExpDBDate2.name()), "ExpDBDate2");
  for (const Perk perk : all<Perk>()) {
    // The name is set as text here because drawSummary rewrites only the perks whose cap is above
    // 1.
    prepareLine(perks[perk].named(std::string(nameOf(perk))).setText(nameOf(perk)), cat("ExpDate", number(perk)));
  }
  for (std::size_t i = 0; i < wishes.size(); ++i) {
    prepareLine(wishes[i].named(std::string(wishEntries[i].name)), cat("ExpDBDate", wishEntries[i].place));
  }
  for (const Skill skill : all<Skill>()) {
    const std::string field = cat("SExpDate[", number(skill), "]");
    // A skill with tiers goes by the name of its first tier.
    const std::string_view name = tiersOf(skill).empty() ? nameOf(skill) : tiersOf(skill).front();
    skills[skill].named(skill < Skill::四天王出阵 ? std::string(name) : field);
    prepareLine(skills[skill], field, cat("SExpDateTxt[", number(skill), "]"));
  }
}

void Statistics::PlayDateCheck(const GameDate& g) {
  writeTime(DateTxt1, "游戏总时间：", g.GameTime);
  writeTime(DateTxt2, "本周目时间：", g.RoundTime);
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const CounterRow& row = counterRows[i];
    counters[i].write(row.label, row.value(g), row.unit);
  }
  drawSummary(g);
}

void Statistics::drawSummary(const GameDate& g) {
  const bool laterRound = g.PlayRound > 1;
  showIf(laterRound, ExpTitle);
  showIf(laterRound, ExpDate0.write("剩余经验：", g.Exp));
  showIf(laterRound && g.SExp > 0, SExpDateP.write("剩余超越：", g.SExp));
  showIf(showsGrimoires(g), MaCodeDate.write("剩余魔典：", g.MaCode));
  for (const Perk perk : all<Perk>()) {
    if (rowOf(perk).cap > 1) perks[perk].write(nameOf(perk), "Lv", g.perks[perk]);
    // 穿越时空 is listed in every round after the first, whatever its level; the others need a level
    // above 0.
    showIf(perk == Perk::穿越时空 ? laterRound : g.perks[perk] > 0, perks[perk]);
  }
  for (std::size_t i = 0; i < wishes.size(); ++i) {
    const int level = g.ExpDB[wishEntries[i].counter];
    showIf(level > 0, wishes[i].write(wishEntries[i].label, level));
  }
  showIf(g.DragonBallEnd, ExpDBDate2);
  for (const Skill skill : all<Skill>()) drawSkill(g, skill);
}

void Statistics::drawSkill(const GameDate& g, Skill skill) {
  if (g.SExpLv[skill] <= 0) return;
  Control& line = skills[skill].show();
  const std::string_view tier = tierHeld(g, skill);
  if (tier.empty()) {
    // The level is added only from 历史的赞美歌 onwards, which relies on the order of Skill.
    line.write(nameOf(skill), when(skill >= Skill::历史的赞美歌, "Lv", g.SExpLv[skill]));
  } else if (skill == Skill::适应性) {
    // Puts a dot between the tier's prefix and the skill's name, so a tier called A适应性 would read
    // A·适应性.
    line.write(tier.substr(0, tier.find(nameOf(skill))), "·", nameOf(skill));
  } else {
    line.setText(tier);
  }
}

}  // namespace kelvoran
