/*
 * Runs the tab where facilities are levelled up against a price, beside the dragon balls and the
 * miracle overlay. While the menu is visible, `update` calls `OverlordCheck` about every half
 * second to redraw the controls from the shared `gameDate`. A handler run through `SwitchOverlord`
 * gets the same redraw at once. `levelUp` pays first, then raises the level, then leaves
 * achievements and the kings' starting levels to `celebrate`.
 */
#include "realm/overlord.h"

#include <algorithm>

#include "core/buildings/buildings.h"
#include "core/economy/dragon_balls.h"
#include "core/main_controller.h"
#include "governance/memory.h"
#include "governance/miracle.h"
#include "help/help.h"
#include "realm/facilities.h"
#include "realm/kings.h"

namespace kelvoran {

Overlord::Overlord(const Links& links)
    : Controller(links), earthDragon(links, earthBalls), namekDragon(links, namekBalls) {
  for (const Facility facility : all<Facility>()) {
    auto& [button, label] = facilities[facility];
    // The dragon balls have the third row.
    const int row = number(facility) + (facility > Facility::四天王 ? 1 : 0);
    button.named(cat(titleOf(facility))).setText(titleOf(facility));
    // The prefix is spelled `botton` up to 互联网 and `button` after it, and the number is the
    // shifted row, not the facility's own. A lookup by name has to follow both.
    button.alsoNamed(cat(facility <= Facility::互联网 ? "bottonOverlord" : "buttonOverlord", row));
    if (titleOf(facility) != nameOf(facility)) button.alsoNamed(cat(nameOf(facility)));
    label.named(cat("levelOverlord", row));
  }
  bottonOverlord3A.alsoNamed("bottonOverlord3A").hide();
  bottonOverlord3B.alsoNamed("bottonOverlord3B").hide();
  buttonSafer.alsoNamed("buttonSafer").hide();
  buttonAIcore.hide();
  SitennouGrow.hide();
}

void Overlord::update(float seconds) {
  // The time is tested before this frame's share is added. With frames of 0.2 s, the fourth call
  // finds 0.6, refreshes, and restarts the count at 0.2.
  if (oneSecond >= 0.5F && OverlordMenu.visible()) {
    OverlordCheck();
    oneSecond = 0;
  }
  oneSecond += seconds;
}

void Overlord::OverlordCheck() {
  GameDate& g = gameDate;
  // This writes to the game state: a level above the present cap is lowered for good. It runs
  // before the loop that draws levels against the caps.
  if (isShown(g, Facility::MIB)) g.MIBLevel = std::min(g.MIBLevel, facilityCap(g, Facility::MIB));
  for (const Facility facility : all<Facility>()) {
    if (isShown(g, facility)) EventAppear(facility);
  }
  if (kingsOpen(g)) SitennouGrow.show();
  if (g.done(Tech::纳美克星宝物)) showDragonBalls();
  buttonSafer.setVisible(g.Safer > 0);
  buttonAIcore.setVisible(g.done(Tech::AI管理));
  AIcoreTxt.write(g.AIPower, "%");
  TopMiracle();
}

void Overlord::SwitchOverlord(const Action& handler) {
  useMain.holdAutomation();
  handler();
  useBuildings.BuildCheck();
  // The handler may have opened or closed the menu, so visibility is read after it has run.
  if (OverlordMenu.visible()) OverlordCheck();
}

void Overlord::levelUp(Facility facility) {
  if (isMaxed(gameDate, facility)) return;
  if (!pay(gameDate, facilityPrice(gameDate, facility))) {
    useHelp.NoEnough(shortageOf(facility));
    return;
  }
  // The price was worked out from the level before this step, so the payment has to come first.
  // `celebrate` below relies on seeing the new level.
  ++gameDate.level(facility);
  useMain.LvUpAnime(facilities[facility].label);
  celebrate(facility);
}

void Overlord::龙珠() { useHelp.SwitchHelp(gameDate.DBType == earthBalls ? "龙珠help" : "纳美克星龙珠help"); }

void Overlord::召唤神龙() { currentDragon().summon(); }

void Overlord::SetMiracle() {
  useMiracle.SetMiracle();
  TopMiracle();
}

void Overlord::TopMiracle() {
  useMiracle.drawOverlay();
  // The scheme is copied after `drawOverlay`, so this button follows whatever that call has just
  // set.
  MiracleNumOn.setScheme(useMiracle.MiracleNumOn.scheme());
}

void Overlord::EventAppear(Facility facility) {
  auto& [button, label] = facilities[facility];
  const bool canPay = affordable(gameDate, facilityPrice(gameDate, facility));
  // Being maxed is tested first, so a facility at its cap is green whether or not the price could
  // be paid.
  button.setScheme(isMaxed(gameDate, facility) ? Scheme::green : priceScheme(canPay)).show();
  label.write("Lv", gameDate.level(facility), "/", facilityCap(gameDate, facility));
}

void Overlord::showDragonBalls() {
  // With neither kind being collected there is nothing to draw. `currentDragon` would answer with
  // the Namek dragon for such a value, so this test has to precede its use below.
  if (gameDate.DBType != earthBalls && gameDate.DBType != namekBalls) return;
  const std::string_view origin = gameDate.DBType == namekBalls ? "纳美克星" : "";
  DBName1.write(origin, "龙珠");
  DBName2.write("召唤", origin, "神龙");
  const bool complete = ballsHeld(gameDate) >= fullSetOfBalls;
  bottonOverlord3A.setVisible(!complete);
  bottonOverlord3B.setVisible(complete);
  if (complete) {
    currentDragon().offerWishes();
  } else {
    levelOverlord3.write(ballsHeld(gameDate), "/", fullSetOfBalls);
  }
}

void Overlord::celebrate(Facility facility) {
  GameDate& g = gameDate;
  if (facility == Facility::四天王 && isMaxed(g, facility)) {
    useMemory.award(Achievement::四天王有5名);
    if (!kingsOpen(g)) return;
    // Each king's level is overwritten, not raised: with the skill at 3, they all start at level
    // 2. The achievement above is awarded even if the kings are not open yet.
    for (const King king : all<King>()) g.SitennouLv[king] = g.SExpLv[Skill::四天王出阵] - 1;
  } else if (facility == Facility::三百魔委员会 && g.level(facility) >= 20) {
    // Reached again on each level from 20 up, not just on the first.
    useMemory.award(Achievement::一切都是魔神的选择);
  } else if (facility == Facility::树形图设计者 && g.level(Facility::计算机) <= 0) {
    useMemory.award(Achievement::越级研究);
  }
}

Dragon& Overlord::currentDragon() { return gameDate.DBType == earthBalls ? earthDragon : namekDragon; }

}  // namespace kelvoran
