/*
 * Offers the wishes of one kind of dragon ball and carries out the one chosen. summon() opens the
 * dialog on a full set, and hear() takes the balls, grants the wish and runs its sequel. Both work
 * on the same ball count in GameDate, which balls() picks by kind.
 */
#include "realm/dragon.h"

#include <utility>

#include "core/economy/dragon_balls.h"
#include "core/main_controller.h"
#include "governance/memory.h"
#include "help/help.h"
#include "realm/overlord.h"
#include "realm/wishes.h"

namespace kelvoran {

Dragon::Dragon(const Links& links, int kind)
    : Links(links), menu(kind == earthBalls ? "DragonBallMenu" : "DragonBallNMenu"), kind_(kind) {
  int index = 0;
  for (const Wish& wish : wishesOf(kind)) {
    // The choice keeps a reference to the wish, so the list of wishes has to outlive the dragon.
    Control& button = choices.emplace_back(wish).button.named(cat(wish.name)).setText(wish.name).hide();
    // The second names count from 1 for earth balls and from 0 for the other kind.
    button.alsoNamed(kind == earthBalls ? cat("buttonDragonBall", index + 1) : cat("buttonNDB[", index, "]"));
    if (wish.sequel == Wish::Sequel::uninstall) button.alsoNamed(cat(wish.name, "(0)"));
    ++index;
  }
}

void Dragon::summon() {
  if (balls() < fullSetOfBalls) return;
  offerWishes();
  menu.show();
}

void Dragon::offerWishes() {
  for (auto& [wish, button] : choices) button.setVisible(isOffered(gameDate, wish));
}

void Dragon::hear(const Wish& wish) {
  // Tested again here, since hear() does not rely on summon() having been called first.
  if (balls() < fullSetOfBalls) return;
  if (!canGrant(gameDate, wish)) {
    if (!wish.refusal.empty()) useHelp.GetHelp(wish.refusal);
    return;
  }

  // Balls beyond a full set are lost as well.
  balls() = 0;
  grant(gameDate, wish);
  menu.hide();
  switch (wish.sequel) {
    case Wish::Sequel::none: break;
    case Wish::Sequel::achievement: useMemory.award(Achievement::向神龙许愿); break;
    case Wish::Sequel::hunt: creditHunt(); break;
    // Returns instead of breaking, so that no farewell is shown over the uninstaller.
    case Wish::Sequel::uninstall: useOverlord.uninstaller.open(); return;
  }
  useHelp.GetHelp(farewellOf(wish));
}

int& Dragon::balls() { return kind_ == earthBalls ? gameDate.DragonBall : gameDate.NDB; }

void Dragon::creditHunt() {
  // The wish pays in resources even where the player has hunts pay in epic progress.
  const bool preference = std::exchange(gameDate.Set3, false);
  useMain.catchUp.计算猎杀勇者();
  gameDate.Set3 = preference;
}

}  // namespace kelvoran
