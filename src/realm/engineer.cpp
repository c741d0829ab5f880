/*
 * Runs the engineering tab, where shares of a stock are paid into projects until they rise a
 * level. Manual and automatic investments in the ordinary projects meet in DoCost(), and the three
 * extra projects have entry points of their own; all of them pay through feed(). Nearly every
 * change ends in NewDate(), which also checks an achievement and redraws the tab. While time away
 * is replayed the drawing is put off, and update() catches up on it afterwards.
 */
#include "realm/engineer.h"

#include <algorithm>

#include "core/item_controls.h"
#include "core/main_controller.h"
#include "core/state/numbers.h"
#include "governance/memory.h"
#include "help/help.h"
#include "realm/projects.h"

namespace kelvoran {
namespace {

// The suffix comes last in each name, so that two gauges can share a field: with "2" the dialog's
// gauge becomes EngineerEX1Txt2.
void setUp(ProjectGauge& gauge, std::string_view field, std::string_view suffix = "") {
  gauge.Txt.named(cat(field, "Txt", suffix));
  gauge.Val.named(cat(field, "Val", suffix)).alsoNamed(cat(field, "Slider", suffix));
}

void setUp(ProjectControls& controls, std::string_view field, std::string_view rowSuffix = "button") {
  controls.row.named(cat(field, rowSuffix)).hide();
  controls.Auto.named(cat(field, "Auto"));
  setUp(controls.gauge, field);
}

void draw(ProjectGauge& gauge, std::string_view name, std::string_view fedWith, const Progress& progress, int cost) {
  // The cost is divided first, because invested * 100 would overflow an int from about 21 million
  // on. This needs a cost of at least 100. With 12'345 of 50'000 paid, 12'345 / 500 gives 24
  // percent, rounded down.
  const int percent = std::clamp(progress.invested / (cost / 100), 0, 100);
  gauge.Txt.write(name, " Lv", progress.level);
  gauge.Val.write(fedWith, fedWith.empty() ? "" : " ", ShowNum(progress.invested), " / ", ShowNum(cost));
  gauge.Val.setValue(static_cast<float>(percent) / 100);
}

void draw(ProjectControls& controls, std::string_view name, std::string_view fedWith, const Progress& progress,
          int cost, bool maxed) {
  // Rows start hidden and are revealed by their first drawing; nothing here hides them again.
  controls.row.show();
  if (!maxed) {
    draw(controls.gauge, name, fedWith, progress, cost);
    return;
  }
  controls.gauge.Txt.write(name, " Lv", progress.level);
  controls.gauge.Val.setText("MAX").setValue(1);
}

Scheme choiceScheme(bool chosen) { return chosen ? Scheme::green : Scheme::white; }

}  // namespace

Engineer::Engineer(const Links& links) : Controller(links) {
  for (const Project project : all<Project>()) {
    // The row names are spelt "botton" up to 纪念碑 and "button" after it. They are lookup names, so
    // both spellings have to stay.
    setUp(projects[project], cat("Engineer", number(project)), project <= Project::纪念碑 ? "botton" : "button");
  }
  setUp(EngineerEX1, "EngineerEX1");
  setUp(EngineerEX2, "EngineerEX2");
  setUp(EngineerEX3, "EngineerEX3");
  setUp(EX1Gauge, "EngineerEX1", "2");
  for (const Material material : all<Material>()) {
    MiracleBox[material].named(cat("MiracleBox[", number(material), "]"));
    MiracleBoxNum[material].named(cat("MiracleBoxNum[", number(material), "]"));
  }
  int place = 0;
  for (Button& amount : MiracleBoxX) amount.named(cat("MiracleBoxX[", place++, "]"));
}

void Engineer::update(float /*seconds*/) {
  // While the player is still away NewDate() sets the flag again, so the redraw waits until the
  // replay is over.
  if (redrawDue_) NewDate();
}

void Engineer::investShare(Project project, int divisor) {
  // A manual investment holds up the automation, which is why investAutomatically() goes to
  // DoCost() directly.
  useMain.holdAutomation();
  DoCost(project, divisor);
}

void Engineer::investAutomatically(Project project) { DoCost(project, gameDate.EngineerAutoSet); }

void Engineer::AutoEngineer(Project project) {
  useMain.holdAutomation();
  bool& on = gameDate.EngineerAuto[project];
  on = !on;
  projects[project].Auto.setScheme(switchScheme(on));
}

void Engineer::explain(std::string_view project) {
  useMain.holdAutomation();
  useHelp.SwitchHelp(cat(project, "help"));
}

void Engineer::SetAuto(int divisor) {
  gameDate.EngineerAutoSet = divisor;
  drawSettings();
}

void Engineer::SetAutoAll(bool on) {
  // Donations are switched on only with 宗教 done, and projects below only from level 0 on.
  // Switching off has no such conditions.
  gameDate.autoDonate() = on && gameDate.done(Tech::宗教);
  for (const Project project : all<Project>())
    gameDate.EngineerAuto[project] = on && gameDate.Engineer[project].level >= 0;
  gameDate.EngineerEx3Auto = on && gameDate.EngineerEX3.level >= 0;
  NewDate();
}

void Engineer::SetAutoOnBegin() {
  gameDate.Set5 = !gameDate.Set5;
  NewDate();
}

void Engineer::SetEX1Type(Material material) {
  EX1Select1 = material;
  NewDate();
}

void Engineer::SetEX1X(std::size_t amount) {
  EX1Select2 = amount;
  NewDate();
}

void Engineer::SetEX1OK() {
  Progress& box = gameDate.EngineerEX1;
  // Without a chosen material there is no stock to draw on, and a box at the top level takes
  // nothing more.
  if (!EX1Select1 || box.level >= topProjectLevel) return;
  const int cost = pandoraCost(gameDate);
  // EX1Select2 is a place in pandoraAmounts and not an amount: place 2 stands for 100.
  const int amount = amountTaken(box, cost, pandoraAmounts.at(EX1Select2));
  int& stock = gameDate.MiracleA[*EX1Select1];
  // All or nothing: a stock that falls short of the amount is left untouched.
  if (stock < amount) return;
  feed(box, cost, stock, amount, EX1Gauge);
  NewDate();
}

void Engineer::精神时间屋(int divisor) {
  useMain.holdAutomation();
  // Tested before the feeding, so that no chakra is spent on a chamber that can rise no further.
  if (gameDate.EngineerEX2.level >= topProjectLevel) return;
  int& stock = gameDate.stock[chakra];
  feed(gameDate.EngineerEX2, timeChamberCost(gameDate), stock, investedShare(stock, divisor), EngineerEX2.gauge);
  NewDate();
}

// Unlike 精神时间屋 it uses the automatic divisor, tests no top level and does not hold up the
// automation.
void Engineer::豆腐渣工程(Resource resource) {
  int& stock = gameDate.stock[resource];
  feed(gameDate.EngineerEX3, shoddyWorksCost(gameDate), stock, investedShare(stock, gameDate.EngineerAutoSet),
       EngineerEX3.gauge);
  afterShoddyWorks();
}

void Engineer::switchShoddyWorks() {
  gameDate.EngineerEx3Auto = !gameDate.EngineerEx3Auto;
  afterShoddyWorks();
}

void Engineer::explainShoddyWorks() {
  useHelp.SwitchHelp("豆腐渣工程help");
  afterShoddyWorks();
}

void Engineer::NewDate() {
  // Comes before the early return, so the achievement can also be earned while time away is
  // replayed.
  if (projectsBalanced(gameDate)) useMemory.award(Achievement::平衡发展);
  redrawDue_ = useMain.Leave;
  if (redrawDue_) return;

  drawSettings();
  for (const Project project : all<Project>()) {
    const Progress& progress = gameDate.Engineer[project];
    // A level below 0 keeps a project off the screen. 脚手架 is the exception and is drawn from the
    // beginning.
    if (progress.level < 0 && project != Project::脚手架) continue;
    draw(projects[project], nameOf(project), nameOf(rowOf(project).fedWith), progress, levelCost(gameDate, project),
         isMaxed(gameDate, project));
    projects[project].Auto.setScheme(switchScheme(gameDate.EngineerAuto[project]));
  }
  drawExtras();
  drawChooser();
}

void Engineer::DoCost(Project project, int divisor) {
  if (isMaxed(gameDate, project)) return;
  const ProjectRow& row = rowOf(project);
  Progress& progress = gameDate.Engineer[project];
  // A reference, so that what feed() invests is taken from the stock itself.
  int& stock = gameDate.stock[row.fedWith];
  feed(progress, levelCost(gameDate, project), stock, investedShare(stock, divisor), projects[project].gauge);
  // Compares with >= after the feeding, so an investment that carries the project past level 5 in
  // one go still counts.
  if (row.atLevelFive && progress.level >= 5) useMemory.award(*row.atLevelFive);
  if (project == Project::魔联储 && progress.invested >= 100'000'000) useMemory.award(Achievement::先定一个小目标);
  NewDate();
}

void Engineer::feed(Progress& progress, int cost, int& stock, int offer, const ProjectGauge& gauge) {
  // The title is animated only if invest() reports true; otherwise the call ends without a sign to
  // the player.
  if (!invest(progress, cost, stock, offer)) return;
  useMain.LvUpAnime(gauge.Txt, useMain.EngineerSelect);
}

void Engineer::afterShoddyWorks() {
  // Tested after switching and after asking for help as well, not only after an investment.
  if (shoddyWorksTower(gameDate)) useMemory.award(Achievement::面子工程);
  NewDate();
}

void Engineer::drawSettings() {
  const int divisor = gameDate.EngineerAutoSet;
  // A share that none of the buttons stands for leaves them as they were.
  if (divisor == 1 || divisor == 2 || divisor == 5) {
    AutoSet1.setScheme(choiceScheme(divisor == 1));
    AutoSet2.setScheme(choiceScheme(divisor == 2));
    AutoSet5.setScheme(choiceScheme(divisor == 5));
  }
  AutoBegin.setScheme(switchScheme(gameDate.Set5));
}

void Engineer::drawExtras() {
  const GameDate& g = gameDate;
  if (g.done(Tech::闭关修炼)) {
    draw(EngineerEX2, "精神时间屋", nameOf(chakra), g.EngineerEX2, timeChamberCost(g),
         g.EngineerEX2.level >= topProjectLevel);
  }
  if (g.done(Tech::形式主义) && g.EngineerEX3.level >= 0) {
    // Passes false for `maxed`, so this gauge shows its numbers at every level.
    draw(EngineerEX3, "豆腐渣工程", "", g.EngineerEX3, shoddyWorksCost(g), false);
    EngineerEX3.Auto.setScheme(switchScheme(g.EngineerEx3Auto));
  }
  if (g.done(Tech::灾祸之箱)) {
    draw(EngineerEX1, "潘多拉魔盒", "奇迹素材", g.EngineerEX1, pandoraCost(g), g.EngineerEX1.level >= topProjectLevel);
    // The same box is drawn a second time for its dialog. This overload knows no "MAX", so the
    // dialog keeps showing the numbers at the top level.
    draw(EX1Gauge, "潘多拉魔盒", "奇迹素材", g.EngineerEX1, pandoraCost(g));
  }
}

void Engineer::drawChooser() {
  EX1buttonOK.setScheme(EX1Select1 ? Scheme::white : Scheme::grey);
  for (const Material material : all<Material>()) {
    const int stock = gameDate.MiracleA[material];
    // An empty EX1Select1 equals no material, so nothing is green before the first choice.
    // Materials from 锎 on stay hidden until there is some in stock, and are hidden again when it
    // runs out.
    MiracleBox[material]
        .setScheme(choiceScheme(material == EX1Select1))
        .setVisible(material < Material::锎 || stock > 0);
    MiracleBoxNum[material].write(stock);
  }
  for (std::size_t place = 0; place < MiracleBoxX.size(); ++place)
    MiracleBoxX[place].setScheme(choiceScheme(place == EX1Select2));
}

}  // namespace kelvoran
