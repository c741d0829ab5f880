/*
 * Carries out the player's choices in the tarot dialog and redraws it. Unlocking pays the card's
 * cost, while a step up or down goes through `raise` or `lower`, which hold it to the total limit
 * and to what the realm still needs. The levels live in the shared game state, and `ArcanaCheck`
 * brings the controls in line with them after a change.
 */
#include "realm/arcana.h"

#include "core/item_controls.h"
#include "governance/bills.h"
#include "governance/parliament.h"
#include "help/help.h"
#include "realm/pandaemonium.h"
#include "realm/tarot.h"
#include "realm/temples.h"

namespace kelvoran {

Arcana::Arcana(const Links& links) : Controller(links) {
  for (const Card card : all<Card>()) {
    auto& [label, unlock, steps] = cards[card];
    const std::string index = cat("[", number(card), "]");
    label.named("ArcanaLvTxt" + index);
    unlock.named("ArcanaLock" + index).alsoNamed(cat("ArcanaUnlock(", number(card), ")"));
    steps.named("ArcanaSet" + index).hide();
  }
}

void Arcana::ArcanaUnlock(Card card) {
  if (!isLocked(gameDate, card)) return;
  if (canUnlock(gameDate, card)) {
    pay(gameDate, {unlockCost(card)});
    --gameDate.MaCode;
    gameDate.ArcanaLv[card] = 0;
  } else {
    useHelp.GetHelp("资源不足");
  }
  ArcanaCheck();
}

void Arcana::ArcanaLvSet(Card card, int step) {
  if (isLocked(gameDate, card)) return;
  // Written back before the trial is checked, so the stored level takes this value even where the
  // step is then refused.
  gameDate.ArcanaLv[card] = settingOf(gameDate, card);
  if (gameDate.under(Trial::命运暴走)) {
    useHelp.GetHelp("由于挑战.命运暴走生效中，无法改变阿卡纳状态");
    return;
  }
  if (step > 0) {
    raise(card);
  } else {
    lower(card);
  }
  ArcanaCheck();
}

void Arcana::raise(Card card) {
  // The limit is tested first, so at 3 of 3 the message comes even for a card that is already
  // upright.
  if (settingsTotal(gameDate) >= settingsLimit(gameDate)) {
    useHelp.GetHelp("超过合计上限");
  } else if (!gameDate.upright(card)) {
    ++gameDate.ArcanaLv[card];
  }
}

void Arcana::lower(Card card) {
  if (gameDate.reversed(card)) return;
  // The step is taken before it is judged, because `objection` has to measure the realm as it
  // would be afterwards. A refusal puts the level back.
  --gameDate.ArcanaLv[card];
  const std::string_view refusal = objection(card);
  if (refusal.empty()) return;
  ++gameDate.ArcanaLv[card];
  // `objection` ran this check with the card a step lower, so it runs again on the restored level.
  if (card == Card::正义) useParliament.PointCheck();
  useHelp.GetHelp(refusal);
}

std::string_view Arcana::objection(Card card) {
  if (card == Card::女祭司 || card == Card::教皇) {
    usePandaemonium.MaxLvCheck();
    // A total that just equals the cap is still allowed.
    if (templeTotalCap(gameDate) < gameDate.templeTotal()) return "万魔殿将会超过上限，无法降级";
  } else if (card == Card::正义) {
    useParliament.PointCheck();
    if (pointsLeft(gameDate, BillLevels::inForce(gameDate)) < 0) return "议会点数将会超过上限，无法降级";
  }
  return {};
}

void Arcana::ArcanaCheck() {
  LimitTxt.write("合计上限 ", settingsTotal(gameDate), " / ", settingsLimit(gameDate));
  for (const Card card : all<Card>()) {
    auto& [label, unlock, steps] = cards[card];
    const bool locked = isLocked(gameDate, card);
    label.write(nameOf(card), " Lv", locked ? 0 : gameDate.ArcanaLv[card]);
    unlock.setVisible(locked);
    steps.setVisible(!locked);
    if (locked) unlock.setScheme(priceScheme(canUnlock(gameDate, card)));
  }
}

}  // namespace kelvoran
