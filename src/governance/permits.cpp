/*
 * Runs a dialog that shares out a limited number of permits among buildings and two kinds of land.
 * Opening it copies the record into a draft, the change handlers edit only that draft and the
 * count left, and confirming writes the draft back. ExtensionOpen therefore has to run before
 * ExtensionOK, which stores the drafted land levels whatever they hold.
 */
#include "governance/permits.h"

#include "core/buildings/buildings.h"
#include "core/buildings/rules.h"
#include "core/state/game_date.h"
#include "core/state/growth.h"
#include "core/state/numbers.h"
#include "governance/slots.h"

namespace kelvoran {
namespace {

constexpr int highestLandLevel = 10;
constexpr Land allLands[] = {Land::公有用地, Land::万魔殿用地};

/// The later buildings are put up for a permit in batches, each by a research.
bool permitOffered(const GameDate& g, Building building) {
  // The tests run from the last batch down, so the first match decides and a building depends only
  // on its own batch's research.
  if (building >= Building::金字塔) return g.done(Tech::古迹翻修);
  if (building >= Building::住宅区) return g.done(Tech::基建重工);
  if (building >= Building::时计塔) return g.done(Tech::近代化改造);
  return building < Building::图书馆 || g.done(Tech::建筑翻修);
}

bool landOffered(const GameDate& g, Land land) {
  return g.ChallengeFinish[land == Land::公有用地 ? Trial::土地公有 : Trial::无魔神论] > 0;
}

// Returns a reference, so opening reads the level and confirming writes it through the same choice
// of field.
int& levelOf(GameDate& g, Land land) { return land == Land::公有用地 ? g.publicLand() : g.templeLand(); }

}  // namespace

std::span<const Building> expandableBuildings() { return all<Building>().first(number(Building::祭坛)); }

Permits::Permits(const Links& links) : Controller(links) {
  for (const Building building : expandableBuildings()) {
    ExtensionButton[building].named(cat("ExtensionButton[", number(building), "]"));
  }
  for (const Land land : allLands) {
    lands[land].button.named(cat("ExtensionEXButton[", number(land), "]"));
    lands[land].label.named(cat("ExtensionEXLv[", number(land), "]"));
  }
}

void Permits::ExtensionOpen() {
  useBuildings.BuildCheck();
  ExtensionMenu.show();
  left_ = limit_ = permitLimit(gameDate);
  for (const Land land : allLands) {
    // Loaded even for a land that is not offered, because ExtensionOK writes both levels back and
    // would otherwise overwrite this one with an old draft.
    landLevels_[land] = levelOf(gameDate, land);
    if (!landOffered(gameDate, land)) continue;
    lands[land].button.show();
    // Each land level holds one permit, as each permitted building does below. With a limit of 12,
    // one land at level 3 and five permitted buildings, 4 are left.
    gain(left_, -Wide{landLevels_[land]});
  }
  for (const Building building : expandableBuildings()) {
    ExtensionButton[building].setText(buildingTitle(gameDate, building)).setVisible(permitOffered(gameDate, building));
    choices_[building] = gameDate.permitted(building) ? Choice::granted : Choice::none;
    if (gameDate.permitted(building)) gain(left_, -1);
  }
  draw();
}

void Permits::ExtensionSetChange(Building building) {
  Choice& choice = choices_[building];
  // A granted building matches neither branch, so clicking it changes nothing.
  if (choice == Choice::chosen) {
    choice = Choice::none;
    ++left_;
  } else if (choice == Choice::none && left_ > 0) {
    choice = Choice::chosen;
    --left_;
  }
  draw();
}

void Permits::ExtensionSetChangeEX(Land land) {
  // The draft level only rises here; opening the dialog again reloads the recorded one.
  if (landLevels_[land] < highestLandLevel && left_ > 0) {
    ++landLevels_[land];
    --left_;
  }
  draw();
}

void Permits::ExtensionOK() {
  for (const Building building : expandableBuildings()) {
    if (choices_[building] == Choice::chosen) gameDate.Extension[building] = true;
  }
  for (const Land land : allLands) levelOf(gameDate, land) = landLevels_[land];
  ExtensionMenu.hide();
}

void Permits::draw() {
  for (const Building building : expandableBuildings()) {
    ExtensionButton[building].setScheme(choices_[building] == Choice::none ? Scheme::white : Scheme::green);
  }
  for (const Land land : allLands) {
    lands[land].button.setScheme(landLevels_[land] < highestLandLevel ? Scheme::white : Scheme::green);
    lands[land].label.write("Lv", landLevels_[land]);
  }
  ExtensionInf.write("升级成本 ", growth(gameDate).Creep3, "倍   扩建许可数量 ", left_, "/", limit_);
}

}  // namespace kelvoran
