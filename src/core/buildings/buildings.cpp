/*
 * Turns the building rules into the build screen and into purchases. Each BuildCheck shows the
 * buttons that have been earned, grants free levels, then takes the rows in order, drawing each
 * from its standing and buying at most one level where automation is on. Taps and automation end
 * in the same levelUp, so payment, level and trophy are handled in one place. While useMain.Leave
 * is set, rows are bought but not drawn.
 */
#include "core/buildings/buildings.h"

#include "core/buildings/rules.h"
#include "core/buildings/unlocks.h"
#include "core/main_controller.h"
#include "governance/memory.h"
#include "governance/politics.h"
#include "help/help.h"

namespace kelvoran {
namespace {

constexpr int trophyLevel = 30;

// Green also covers a row whose next tier is still closed, since standingOf sets atCap whenever
// there is no offer.
Scheme rowScheme(const BuildingStanding& standing) {
  if (standing.atCap) return Scheme::green;
  if (standing.beyondStorage) return Scheme::blue;
  return standing.endless && standing.affordable ? Scheme::yellow : priceScheme(standing.affordable);
}

/// The name of a caption that changes in play: "bottonNameSlm" for "bottonSlm".
std::string captionName(std::string_view control) {
  // Fits both spellings, as "botton" is as long as "button".
  return std::string(control).insert(std::string_view("button").size(), "Name");
}

}  // namespace

Buildings::Buildings(const Links& links) : Controller(links) {
  for (const BuildingRow& row : buildingRows()) {
    auto& [button, label] = buttons_[row.id];
    button.named(cat(row.handler)).alsoNamed(cat(row.control)).setText(row.handler);
    if (!row.laterTitle.empty() || row.id == Building::迷宫黑心企业) button.alsoNamed(captionName(row.control));
    label.named(cat(row.control, "Max"));
  }
  for (const Taming& taming : tamings) {
    tamingButtons[taming.creature].named(cat(taming.control)).alsoNamed(cat(taming.handler)).hide();
  }
  bottonMadant.hide();
  buttonCapitalismPower.hide();
  MaxHideOn.alsoNamed("MaxHideButton").alsoNamed("MaxHideChange").hide();
  ButtonWork996On.alsoNamed("ButtonWork996").alsoNamed("Work996Change").hide();
}

void Buildings::BuildCheck() {
  drawActions();
  drawTamings();
  // Must come before the loop, so that standings and prices start from the raised levels.
  grantFreeLevels(gameDate);
  if (!useMain.Leave) usePolitics.autoBuild.refresh(AutoSection::buildings);
  for (const BuildingRow& row : buildingRows()) {
    const bool automatic = gameDate.AutoLvup[row.id] >= 1 && useMain.automationAllowed();
    if (useMain.Leave && !automatic) continue;
    // Worked out row by row, since a purchase higher up may have spent the stock that this one
    // needs.
    const BuildingStanding standing = standingOf(gameDate, row.id, useMain.economy.Limit);
    drawRow(row.id, standing);
    if (automatic && standing.affordable && !standing.beyondStorage) levelUp(row.id);
  }
  showUnlocks(gameDate, useMain);
}

void Buildings::SwitchBuild(Building building) {
  useMain.holdAutomation();
  // Stops taps only: automatic levels go from BuildCheck straight to levelUp.
  if (gameDate.under(Trial::懒癌) && gameDate.done(Tech::魔王城夺还)) {
    useHelp.GetHelp(slothRefusal);
    return;
  }
  levelUp(building);
}

void Buildings::tame(Building creature) {
  // Level -1 marks an untamed creature. It is tested before pay, so that a tamed one is not paid
  // for again.
  if (gameDate.level(creature) != -1 || !pay(gameDate, {{power, tamingOf(creature).powerCost}})) {
    useHelp.GetHelp("战力不足");
    return;
  }
  gameDate.level(creature) = 0;
  // The witches come with the goblins.
  if (creature == Building::哥布林) gameDate.MajoLevel = 0;
  tamingButtons[creature].hide();
}

void Buildings::MaxHideChange() {
  int& hiding = gameDate.Set9;
  hiding = hiding == 0 || hiding == 1 ? hiding + 1 : 0;
  drawHideSwitch();
}

void Buildings::levelUp(Building building) {
  const std::optional<BuildingOffer> offer = nextOffer(gameDate, building);
  if (!offer) return;
  if (!pay(gameDate, offer->price)) {
    useHelp.NoEnough(offer->shortage);
    return;
  }
  const int level = ++gameDate.level(building);
  useMain.LvUpAnime(buttons_[building].label);

  const std::optional<Achievement> trophy = rowOf(building).trophy;
  // A capped building is awarded only by the purchase that reaches 30, an unlimited one by each
  // purchase from 30 on.
  if (trophy && (isUnlimited(building) ? level >= trophyLevel : level == trophyLevel)) useMemory.award(*trophy);
}

void Buildings::drawActions() {
  if (gameDate.done(Tech::究极咒文)) bottonMadant.show();
  if (gameDate.done(Tech::神秘力量)) buttonCapitalismPower.show();
  if (gameDate.done(Tech::魔王城夺还)) {
    MaxHideOn.show();
    drawHideSwitch();
  }
  // Unlike the buttons above, this one is hidden again when its conditions lapse.
  ButtonWork996On.setVisible(gameDate.ParliamentLvLong[LongBill::工作996] >= 1 && gameDate.CapitalismPower >= 1);
  if (ButtonWork996On.visible()) ButtonWork996On.setScheme(switchScheme(gameDate.Work996 >= 1));
}

void Buildings::drawHideSwitch() {
  MaxHideOn.setScheme(switchScheme(gameDate.Set9 >= 1));
  switch (gameDate.Set9) {
    case 1: MaxHideOnType.setText("ON"); break;
    case 2: MaxHideOnType.setText("ALL"); break;
    default: MaxHideOnType.setText("OFF");
  }
}

void Buildings::drawTamings() {
  const Taming* previous = nullptr;
  for (const Taming& taming : tamings) {
    const bool strongEnough = gameDate.stock[power] >= taming.powerCost;
    // The first creature waits for its power cost, the others for the taming before them: once
    // slimes are at level 0, bats are offered even at 20 power, though they cost 50.
    const bool offered = previous ? gameDate.level(previous->creature) >= 0 : strongEnough;
    if (offered && gameDate.level(taming.creature) < 0) {
      tamingButtons[taming.creature].show().setScheme(priceScheme(strongEnough));
    }
    previous = &taming;
  }
}

void Buildings::drawRow(Building building, const BuildingStanding& standing) {
  if (useMain.Leave || !standing.shown) return;
  auto& [button, label] = buttons_[building];
  button.setVisible(!standing.hidden).setText(standing.title).setScheme(rowScheme(standing));
  label.write("Lv", standing.level);
}

}  // namespace kelvoran
