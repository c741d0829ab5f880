/*
 * Runs the epic tab, where production lines turn progress into units and structures are bought
 * with materials. EpicGrow() converts the progress gathered in GameDate, and the build and step
 * calls change levels and then redraw both halves. EpicCheck() draws the lines and EpicCheckB()
 * the structures. The latter also recomputes the stored Poetry value, so it changes the game state
 * as well as the screen.
 */
#include "realm/epic.h"

#include <algorithm>

#include "core/main_controller.h"
#include "help/help.h"
#include "realm/epic_lines.h"
#include "realm/epic_structures.h"
#include "realm/power_units.h"

namespace kelvoran {
namespace {

/// From here on an endless 时间胶囊 is coloured as complete, though it still rises.
constexpr int honouredCapsuleLevel = 100'000;

std::string element(std::string_view array, int index) { return cat(array, "[", index, "]"); }

}  // namespace

Epic::Epic(const Links& links) : Controller(links) {
  for (const EpicLine line : all<EpicLine>()) {
    // The names are bound by position, so they depend on the order of the members in the row's
    // type.
    auto& [build, units, progress] = lines[line];
    build.button.named(cat(nameOf(line))).alsoNamed(element("EpicButtom", number(line))).setText(nameOf(line));
    build.label.named(element("EpicLv", number(line)));
    units.named(element("EpicNum", number(line)));
    progress.named(element("EpicVal", number(line))).alsoNamed(element("EpicSlider", number(line)));
  }
  for (const EpicStructure structure : all<EpicStructure>()) {
    auto& [button, label] = structures[structure];
    button.named(cat(nameOf(structure)))
        .alsoNamed(element("EpicBButtom", number(structure)))
        .setText(nameOf(structure));
    label.named(element("EpicBLvTxt", number(structure)));
  }
}

void Epic::build(EpicLine line) {
  buy(line);
  refresh();
}

void Epic::step(EpicLine line, int change) {
  int& running = gameDate.EpicAUseLv[line];
  // Tests the bound before moving, so steps of one keep the running lines between 0 and the number
  // owned.
  if (change < 0 ? running > 0 : running < gameDate.EpicAMaxLv[line]) running += change;
  refresh();
}

void Epic::build(EpicStructure structure) {
  buy(structure);
  refresh();
}

void Epic::EpicGrow() {
  bool produced = false;
  for (const EpicLine line : all<EpicLine>()) {
    const int difficulty = craftDifficulty(gameDate, line);
    int& progress = gameDate.EpicARate[line];
    if (progress < difficulty) continue;
    // Several units can come out at once: progress 250 at difficulty 100 yields 2 units, and the
    // remaining 50 count towards the next.
    gain(gameDate.EpicANum[line], progress / difficulty);
    progress %= difficulty;
    useMain.LvUpAnime(lines[line].Num, useMain.EpicSelect);
    produced = true;
  }
  // New units can make a structure affordable, so the structures are redrawn, but only when
  // something was made. The lines' own figures wait for EpicCheck().
  if (produced) EpicCheckB();
}

void Epic::EpicCheck() {
  for (const EpicLine line : all<EpicLine>()) {
    if (isShown(gameDate, line)) EpicMSG(line);
  }
}

void Epic::EpicCheckB() {
  PoetrySet();
  for (const EpicStructure structure : all<EpicStructure>()) {
    if (isShown(gameDate, structure)) draw(structure);
  }
}

void Epic::refresh() {
  EpicCheck();
  EpicCheckB();
}

void Epic::buy(EpicLine line) {
  // A line at its cap ends the call in silence; the help message is kept for a price that cannot
  // be paid.
  if (gameDate.EpicAMaxLv[line] >= lineCap(gameDate, line)) return;
  if (!pay(gameDate, linePrice(gameDate, line))) {
    useHelp.NoEnough(shortageOf(line));
    return;
  }
  ++gameDate.EpicAMaxLv[line];
  // The new line is set running at once, and the player can switch it off through step().
  gain(gameDate.EpicAUseLv[line], 1);
  useMain.LvUpAnime(lines[line].build.button, useMain.EpicSelect);
}

void Epic::buy(EpicStructure structure) {
  // Both tests come before the payment, so nothing is spent on a structure that is complete or
  // still awaits research.
  if (gameDate.EpicBLv[structure] >= structureCap(gameDate, structure) || awaitsResearch(gameDate, structure)) return;
  if (!pay(gameDate, structurePrice(gameDate, structure))) {
    useHelp.NoEnough("材料不足");
    return;
  }
  ++gameDate.EpicBLv[structure];
  useMain.LvUpAnime(structures[structure].label, useMain.EpicSelect);
}

void Epic::EpicMSG(EpicLine line) {
  const GameDate& g = gameDate;
  auto& [build, units, progress] = lines[line];
  const bool capped = g.EpicAMaxLv[line] >= lineCap(g, line);
  build.button.setScheme(capped ? Scheme::green : priceScheme(affordable(g, linePrice(g, line)))).show();
  // Quark lines are not counted from EpicAUseLv but follow from the colliders: those in use give
  // the first number, and the cap of the last collider tier gives the second.
  if (line == EpicLine::夸克) {
    constexpr auto collider = Consumer::粒子对撞机;
    const int mostColliders = rowOf(collider).tiers.back().cap;
    build.label.write("Lv", quarkLines(g, g.UseElectric[collider].inUse), "/", quarkLines(g, mostColliders));
  } else {
    build.label.write("Lv", g.EpicAUseLv[line], "/", g.EpicAMaxLv[line]);
  }
  units.write("持有", g.EpicANum[line]);

  const int difficulty = craftDifficulty(g, line);
  // Whole percents, rounded down: 350 of 2'000 is 350 / 20 = 17, which sets the bar to 0.17.
  // Dividing the difficulty first requires it to be at least 100.
  const int percent = std::clamp(g.EpicARate[line] / (difficulty / 100), 0, 100);
  progress.write(g.EpicARate[line], " / ", difficulty).setValue(static_cast<float>(percent) / 100);
}

void Epic::draw(EpicStructure structure) {
  const GameDate& g = gameDate;
  auto& [button, label] = structures[structure];
  const int level = g.EpicBLv[structure];
  const bool endless = structure == EpicStructure::时间胶囊 && capsuleIsEndless(g);
  // For an endless capsule this number only decides the colour. buy() keeps to structureCap(), so
  // reaching it does not stop the purchases.
  const int cap = endless ? honouredCapsuleLevel : structureCap(g, structure);
  const bool ready = !awaitsResearch(g, structure) && affordable(g, structurePrice(g, structure));
  // Being complete outranks the price, so a finished structure is green whether or not another
  // level could be paid for.
  button.setScheme(level >= cap ? Scheme::green : priceScheme(ready)).show();
  if (endless) {
    label.write("Lv", level);
  } else {
    label.write("Lv", level, "/", cap);
  }
}

void Epic::PoetrySet() {
  // Stored before it is written out, so that the text on screen and the value in the game state
  // agree.
  gameDate.Poetry = poetryOf(gameDate);
  MilepostTxt.write(gameDate.Poetry);
}

}  // namespace kelvoran
