/*
 * Runs the ladder of duels, one opponent at a time. VSCheck shows the duel whose gate is open, and
 * DoVS turns the player's choices into pours of power or culture. Both add to one progress; the
 * pour that completes it leads through win to moveOn, which clears the state for the next
 * opponent. The group then stays hidden until VSCheck runs again.
 */
#include "research/duels.h"

#include "core/item_controls.h"
#include "governance/memory.h"
#include "help/help.h"
#include "research/campaign.h"
#include "research/fight_display.h"

namespace kelvoran {
namespace {

/// The lettering of an opponent's name: 黑体 for ああああ, who has no other name, 快乐体 for the rest.
constexpr Face 黑体 = Face::heavy;
constexpr Face 快乐体 = Face::playful;

/// Enemies persuaded, over all rounds, for the achievement 你妈贵姓.
constexpr int persuasionsForFame = 50;

/// The two automatic switches are the bits of `VSAuto`.
constexpr int switchOf(Resource resource) { return resource == power ? 1 : 2; }

// Valid values are 0 to 3, one bit for each resource. Outside that range both switches read as
// off, and the next use of either resets the value to 0.
bool switchesAreSound(const GameDate& g) { return g.VSAuto >= 0 && g.VSAuto <= (switchOf(power) | switchOf(culture)); }

bool isAutomatic(const GameDate& g, Resource resource) {
  return switchesAreSound(g) && (g.VSAuto & switchOf(resource)) != 0;
}

// Power and culture poured so far count together towards the one cost.
Wide progressOf(const GameDate& g) { return Wide{saturate(g.VSPower)} + saturate(g.VSCulture); }

}  // namespace

Duels::Duels(const Links& links) : Links(links) {
  VSGroup.hide();
  VSButtonTXT.alsoNamed("VSButton");
  VSVal.alsoNamed("VSSlider").alsoNamed("VSFill");
}

// The number passed on divides the stock: 5 pours a fifth, 1 pours everything. Automatic pours
// take their divisor from the player's setting.
void Duels::DoVS(DuelAction action) {
  switch (action) {
    case DuelAction::help: VSHelp(); break;
    case DuelAction::rules: useHelp.SwitchHelp("讲道理help"); break;
    case DuelAction::forceFifth: VSPowerCost(power, 5); break;
    case DuelAction::forceHalf: VSPowerCost(power, 2); break;
    case DuelAction::forceAll: VSPowerCost(power, 1); break;
    case DuelAction::reasonFifth: VSPowerCost(culture, 5); break;
    case DuelAction::reasonHalf: VSPowerCost(culture, 2); break;
    case DuelAction::reasonAll: VSPowerCost(culture, 1); break;
    case DuelAction::switchForce: setVSAuto(power); break;
    case DuelAction::switchReason: setVSAuto(culture); break;
    case DuelAction::automaticForce: VSPowerCost(power, gameDate.EngineerAutoSet); break;
    case DuelAction::automaticReason: VSPowerCost(culture, gameDate.EngineerAutoSet); break;
    case DuelAction::retreat: VSRetreat(); break;
  }
  // Checked after the action, so a win by this very pour is already counted.
  if (gameDate.VStruthAll >= persuasionsForFame) useMemory.award(Achievement::你妈贵姓);
}

void Duels::investAutomatically(Resource resource) {
  if (!isAutomatic(gameDate, resource)) return;
  DoVS(resource == power ? DuelAction::automaticForce : DuelAction::automaticReason);
}

void Duels::VSCheck() {
  const std::optional<Duel> duel = openDuel(gameDate);
  VSGroup.setVisible(duel.has_value());
  if (duel) VSAppear(*duel);
  // Runs even when no duel is open, since a closed gate needs its research unlocked before it can
  // open.
  settleDuels(gameDate);
}

void Duels::VSAppear(Duel duel) {
  const GameDate& g = gameDate;
  const Opponent& row = rowOf(duel);
  // Must come before the text is set, because the old text is what tells whether the opponent has
  // changed.
  if (VSButtonTXT.text() != nameOf(duel)) helpButton.named(topicOf(duel));
  VSButtonTXT.setText(nameOf(duel)).face(duel == Duel::ああああ ? 黑体 : 快乐体);
  // Green means that no power has been entered so far, which win requires for a persuasion.
  VSVal.write(ShowNum(progressOf(g)), " / ", ShowNum(row.cost), " ")
      .setValue(barFill(progressOf(g), row.cost))
      .setScheme(g.VSPower == 0 ? Scheme::green : Scheme::white);
  showBand(VSHard, g, bandOf(g, duel));
  VSAuto1.setScheme(switchScheme(isAutomatic(g, power)));
  VSAuto2.setScheme(switchScheme(isAutomatic(g, culture)));
  // Without an immunity the optional is empty and differs from both resources, so both rows show
  // and the retreat does not.
  VSp.setVisible(row.immuneTo != power);
  VSc.setVisible(row.immuneTo != culture);
  VSr.setVisible(row.immuneTo.has_value());
}

// Asks for the next duel, not the open one, so help is available while the gate is still shut.
void Duels::VSHelp() {
  if (const auto duel = nextDuel(gameDate)) useHelp.SwitchHelp(topicOf(*duel));
}

void Duels::VSPowerCost(Resource resource, int divisor) {
  GameDate& g = gameDate;
  const std::optional<Duel> duel = openDuel(g);
  if (!duel) return;

  const int cost = rowOf(*duel).cost;
  // Worked out in full before the stock is reduced, so price and effect rest on the same state.
  const Pour poured = pour(g.stock[resource], divisor, effectIn(g, bandOf(g, *duel)), cost - progressOf(g));
  g.stock[resource] -= poured.spent;
  gain(resource == power ? g.VSPower : g.VSCulture, poured.progress);
  if (poured.finishes) win(*duel, resource);
  VSVal.write(progressOf(g), " / ", cost).setValue(barFill(progressOf(g), cost));
}

// Flipping one bit leaves the other switch alone: from 3, switching power gives 2.
void Duels::setVSAuto(Resource resource) {
  if (!openDuel(gameDate)) return;
  gameDate.VSAuto = switchesAreSound(gameDate) ? gameDate.VSAuto ^ switchOf(resource) : 0;
}

void Duels::VSRetreat() {
  const std::optional<Duel> duel = nextDuel(gameDate);
  if (duel && rowOf(*duel).immuneTo) moveOn();
}

// Everything here must read the record before moveOn, which clears VSPower. A persuasion needs
// culture as the finishing resource and no power entered earlier; the resource is tested too,
// because the finishing pour is not entered as progress.
void Duels::win(Duel duel, Resource resource) {
  if (duel == Duel::光头披风) useMemory.award(Achievement::兴趣是做魔王);
  if (duel == Duel::空白) gameDate.VS17 = 1;
  if (resource == culture && gameDate.VSPower == 0) {
    gain(gameDate.VStruth, 1);
    gain(gameDate.VStruthAll, 1);
  }
  moveOn();
}

// Shared by wins and retreats, so a retreat also climbs a rung but brings none of the rewards in
// win. Both automatic switches go off and have to be set anew for each opponent.
void Duels::moveOn() {
  ++gameDate.VSNo;
  gameDate.VSAuto = 0;
  gameDate.VSPower = 0;
  gameDate.VSCulture = 0;
  VSGroup.hide();
}

}  // namespace kelvoran
