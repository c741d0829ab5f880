/*
 * Spends points on a copy of the record's form levels and stores that copy only on confirmation.
 * Opening takes the copy and tries to put a first point on the first form; each later step moves
 * points between slot 0, the unspent pool, and one form's level. The reset bypasses the copy: it
 * changes the record, then reopens the dialog to take a fresh one.
 */
#include "governance/three_forms.h"

#include "core/state/numbers.h"
#include "help/help.h"

namespace kelvoran {

int pointsFor(Form form) {
  constexpr EnumArray<Form, int, 3, 1> points{{1, 2, 4}};
  return points[form];
}

ThreeForms::ThreeForms(const Links& links) : Links(links) {
  for (const Form form : all<Form>()) levels[form].named(cat("Change", number(form)));
}

void ThreeForms::open() {
  TChange = gameDate.ThreeChanges;
  // Asked before the step below spends a point: with exactly one free point the button must still
  // show.
  ChangeOK.setVisible(freePoints() > 0);
  Change三段变身(Form::第一形态, 1);

  const bool resettable = gameDate.ExpDB[WishCounter::地球愿望链] >= 5 && gameDate.freeFormPoints() == 0;
  ChangeReset.setVisible(resettable && gameDate.ThreeChangesR == 0);
  ChangeResetTxt.setVisible(resettable && gameDate.ThreeChangesR != 0);
  ChangeMenu.show();
}

void ThreeForms::Change三段变身(Form form, int step) {
  const int lowest = form == Form::第一形态 ? 1 : 0;
  if (step > 0 ? freePoints() >= pointsFor(form) : TChange[form] > lowest) {
    gain(TChange[form], step);
    // Lowering turns the sign round: a step of -1 on the form that costs 4 returns 4 points to the
    // pool.
    gain(freePoints(), -Wide{step} * pointsFor(form));
  }
  draw();
}

void ThreeForms::Do三段变身() {
  gain(TChange[Form::第一形态], freePoints());
  freePoints() = 0;
  gameDate.ThreeChanges = TChange;
  ChangeMenu.hide();
}

void ThreeForms::重置三段变身() {
  if (gameDate.stock[chakra] < resetPrice || gameDate.ThreeChangesR != 0) {
    useHelp.GetHelp("查克拉不足");
    return;
  }
  gameDate.stock[chakra] -= resetPrice;
  gameDate.ThreeChanges.fill(0);
  gameDate.freeFormPoints() = gameDate.perks[Perk::三段变身];
  gameDate.ThreeChangesR = 1;
  open();
}

void ThreeForms::draw() {
  Change0.write("未分配点数 ", freePoints());
  for (const Form form : all<Form>()) levels[form].write("Lv ", TChange[form]);
}

}  // namespace kelvoran
