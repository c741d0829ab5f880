/*
 * Draws the crafting screen, its overlay of material counts and the blade's dialog, and carries
 * out what their buttons ask. The state lives in gameDate: a handler changes it there, mostly
 * through the rule functions, and the drawing methods read it back into the controls.
 * MiracleCheck() redraws the whole screen and KnifeCheck() only the steps of the blade. update()
 * repeats each of them at intervals while its panel is open, so changes made elsewhere show up
 * without a call from there.
 */
#include "governance/miracle.h"

#include <algorithm>

#include "core/item_controls.h"
#include "core/main_controller.h"
#include "governance/artefacts.h"
#include "help/help.h"
#include "interface/setup.h"

namespace kelvoran {
namespace {

constexpr std::array batches{Batch::one, Batch::half, Batch::all};

/// The later artefacts are numbered like their levels in the save: as elements of an array.
std::string suffixOf(Artefact artefact) {
  // 朗基奴斯枪 itself has place 0 and becomes "B4X[0]", the next artefact "B4X[1]". An earlier one has
  // a negative place and keeps its plain number after the "B".
  const int place = number(artefact) - number(Artefact::朗基奴斯枪);
  return place < 0 ? cat("B", number(artefact)) : cat("B4X[", place, "]");
}

}  // namespace

// The controls in the arrays are made without names, so each is named here from the number of its
// item. Plates start hidden, and the checks show them once their item is known or offered.
Miracle::Miracle(const Links& links) : Controller(links) {
  for (const Batch batch : batches) AutoSet[batch].named(cat("AutoSet", number(batch)));
  for (const Material material : all<Material>()) {
    MaterialRow& row = materials[material];
    row.plate.named(cat("buttonMiracleA", number(material))).hide();
    row.count.named(cat("buttonMiracleNumA", number(material)));
    row.craft.named(cat("buttonMiracleDoA", number(material))).hide();
    row.automatic.named(cat("buttonMiracleAutoA", number(material))).hide();
  }
  for (const Artefact artefact : all<Artefact>()) {
    ArtefactRow& row = artefacts[artefact];
    const std::string suffix = suffixOf(artefact);
    row.plate.named(cat("buttonMiracle", suffix)).hide();
    row.level.named(cat("buttonMiracleLv", suffix));
    row.raise.named(cat("buttonMiracleDo", suffix));
  }
  int rank = 0;
  for (Panel& group : KnifeRank) group.named(cat("KnifeRank[", rank++, "]")).hide();
  int step = 0;
  for (Button& button : KnifeStep) button.named(cat("KnifeStep[", step++, "]")).hide();
  MiracleNum.hide();
  for (const Material material : all<Material>()) {
    counts[material].name.setText(nameOf(material));
    counts[material].count.named(cat("MiracleNum", nameOf(material)));
  }
  buttonMiracleEX1.hide();
  buttonKnife.hide();
  KnifeDo.hide();
}

void Miracle::update(float seconds) {
  // The panel is tested first, so a timer gets no time while its panel is closed. The two screens
  // need a timer each because either may be open without the other.
  if (MiracleMenu.shown() && oneSecond.testThenAdd(seconds)) MiracleCheck();
  if (KnifeMenu.shown() && oneSecondK.testThenAdd(seconds)) KnifeCheck();
}

void Miracle::MiracleCheck() {
  drawBatches();
  for (const Material material : all<Material>()) EventAppearA(material);
  TopMiracle();
  for (const Artefact artefact : all<Artefact>()) EventAppearB(artefact);
  if (gameDate.achieved(Achievement::向神龙许愿)) buttonMiracleEX1.show();
  drawBladeRow();
}

void Miracle::drawBatches() {
  const auto chosen = [this](Batch batch) { return gameDate.MiracleAutoSet == number(batch); };
  // A setting that matches no batch leaves the colours alone; without this return all the buttons
  // would turn white.
  if (std::ranges::none_of(batches, chosen)) return;
  for (const Batch batch : batches) AutoSet[batch].setScheme(chosen(batch) ? Scheme::green : Scheme::white);
}

void Miracle::EventAppearA(Material material) {
  MaterialRow& row = materials[material];
  const bool known = researched(gameDate, material);
  // A material in stock stays visible even when it is not researched, but the buttons to craft it
  // need the research.
  row.plate.setVisible(known || gameDate.MiracleA[material] > 0);
  row.count.write("持有 ", gameDate.MiracleA[material]);
  row.craft.setScheme(priceScheme(batchSize(gameDate, material) > 0)).setVisible(known);
  row.automatic.setScheme(switchScheme(gameDate.autoCraft(material))).setVisible(known);
}

void Miracle::EventAppearB(Artefact artefact) {
  ArtefactRow& row = artefacts[artefact];
  // Returning here leaves the plate as it was last drawn, so an artefact that is no longer offered
  // stays visible, except for the two below.
  if (!offered(gameDate, artefact)) {
    // Only the blade takes an artefact away in the middle of a round.
    if (artefact == Artefact::金坷垃 || artefact == Artefact::快乐水) row.plate.hide();
    return;
  }
  const int level = gameDate.level(artefact);
  const int cap = capOf(gameDate, artefact);
  row.level.write("lv", level, "/", cap);
  // At level 3 of 3 the text is "lv3/3", the plate turns green and the raise button grey. Below
  // the cap the button's colour depends on canRaise() instead.
  row.plate.setScheme(level < cap ? Scheme::white : Scheme::green).show();
  row.raise.setScheme(level < cap ? priceScheme(canRaise(gameDate, artefact)) : Scheme::grey);
}

void Miracle::drawBladeRow() {
  if (!gameDate.achieved(Achievement::屠人宝刀点击就送)) return;
  buttonKnife.show();
  if (gameDate.KnifeLv > 0) KnifeDo.show();
  KnifeName.setText(bladeName(gameDate.KnifeLv));
}

void Miracle::TopMiracle() { drawOverlay(when(showsGrimoires(gameDate), "魔典 ", gameDate.MaCode)); }

void Miracle::drawOverlay(std::string_view footer) {
  // Split screen overrides the player's setting without changing it, so the overlay returns when
  // split screen ends. The switch shows the combined result, and the counts are not written while
  // the overlay is hidden.
  const bool wanted = gameDate.Set6 && !useSetup.SplitScreenOn;
  MiracleNum.setVisible(wanted);
  MiracleNumOn.setScheme(switchScheme(wanted));
  if (!wanted) return;
  for (const Material material : all<Material>()) {
    counts[material].line.setVisible(countedInOverlay(gameDate, material));
    counts[material].count.write(gameDate.MiracleA[material]);
  }
  MiracleNumTxt.setText(footer).setVisible(!footer.empty());
}

void Miracle::KnifeCheck() {
  // The buttons are walked in step with bladeSteps(): the first button belongs to the first step,
  // and so on. The list must therefore have no more entries than KnifeStep.
  auto button = KnifeStep.begin();
  for (const BladeStep& step : bladeSteps()) {
    button->setVisible(step.rank == gameDate.KnifeLv);
    // A flag of 1 turns the step green whatever it costs; the price matters only for the others.
    button->setScheme(gameDate.KnifeData[step.flag] == 1 ? Scheme::green : priceScheme(affordable(gameDate, step)));
    ++button;
  }
}

void Miracle::craft(Material material) {
  if (craftBatch(gameDate, material)) LvUpAnime(materials[material].count);
}

void Miracle::AutoOn(Material material) {
  // This is a reference into gameDate, so flipping it changes the setting itself.
  bool& on = gameDate.autoCraft(material);
  on = !on;
  MiracleCheck();
}

void Miracle::SetAuto(Batch batch) {
  gameDate.MiracleAutoSet = number(batch);
  MiracleCheck();
}

void Miracle::levelUp(Artefact artefact) {
  useMain.holdAutomation();
  if (raiseLevel(gameDate, artefact)) LvUpAnime(artefacts[artefact].level);
  MiracleCheck();
}

void Miracle::SetMiracle() {
  gameDate.Set6 = !gameDate.Set6;
  TopMiracle();
}

void Miracle::屠人宝刀() {
  if (gameDate.KnifeLv <= 0) return;
  int rank = 0;
  // Panels count from 0, so at KnifeLv 2 the third one shows and the others are hidden.
  for (Panel& group : KnifeRank) group.setVisible(rank++ == gameDate.KnifeLv);
  KnifeCheck();
  KnifeMenu.show();
}

void Miracle::屠人宝刀升级(const BladeStep& step) {
  // A step that is not due is neither paid for nor explained. One that is due but too dear opens
  // its own help topic.
  if (isDue(gameDate, step)) {
    if (affordable(gameDate, step)) {
      payStep(gameDate, step);
    } else {
      useHelp.GetHelp(step.shortage);
    }
  }
  // This runs whatever became of the payment. Opening the dialog again afterwards picks the panel
  // for the rank the blade has by then.
  temperBlade(gameDate);
  屠人宝刀();
}

void Miracle::LvUpAnime(const Control& control) {
  useMain.LvUpAnime(MiracleMenu.shown() ? control : useMain.MiracleSelect);
}

}  // namespace kelvoran
