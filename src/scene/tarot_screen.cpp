/*
 * Lays out the card dialog: one row per card in a scrolling list, under a total that stays in
 * sight. Arcana owns the controls and does the work. The button on the religion side shows the
 * dialog, and each showing runs ArcanaCheck.
 */
#include "governance/religion.h"
#include "help/topics/topics.h"
#include "realm/arcana.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& cardRow(Stage& ui, Card card) {
  Arcana& tarot = ui.useArcana;
  auto& [label, unlock, steps] = tarot.cards[card];
  unlock.setText("解锁").width(136).onAction([&tarot, card] { tarot.ArcanaUnlock(card); });
  // Names run in blocks of ten: card number 3 gets ArcanaLvSet(31) for -1 and ArcanaLvSet(32) for
  // +1, so the order of the steps matters.
  int action = 10 * number(card);
  for (const int step : {-1, 1}) {
    steps.add(ui.stepButton(nameOf(card), step, [&tarot, card, step] {
                  tarot.ArcanaLvSet(card, step);
                }).alsoNamed(cat("ArcanaLvSet(", ++action, ")")));
  }
  return ui.row({label.stretch(), unlock, steps, ui.helpButton(cardTopicName(card))}).look(Look::card).padding(8);
}

}  // namespace

void layOutTarot(Stage& ui) {
  Arcana& tarot = ui.useArcana;
  Control& list = ui.list();
  for (const Card card : all<Card>()) list.add(cardRow(ui, card));
  Control& total = ui.row({tarot.LimitTxt.stretch(), ui.helpButton("阿卡纳预言help")});
  ui.dialog(tarot.ArcanaMenu, {.title = "阿卡纳预言"}, {total, list}).onShow([&tarot] { tarot.ArcanaCheck(); });
  ui.useReligion.ArcanaButton.alsoNamed("OpenArcanaMenu").onAction([&tarot] { tarot.ArcanaMenu.show(); });
}

}  // namespace kelvoran
