/*
 * Handles the policy screen: clicks on policies and extras, the figures beside them, and the
 * automatic purchase of policy levels. A click holds automation, acts on the record and then
 * redraws through refresh, which also runs at intervals from update. Purchases by hand and by
 * automation share the same buy method, so lock, highest level and payment are checked in one
 * place. A negative owned count marks a locked item throughout.
 */
#include "governance/politics.h"

#include <algorithm>

#include "core/main_controller.h"
#include "core/state/numbers.h"
#include "governance/memory.h"
#include "governance/policies.h"
#include "governance/realm_figures.h"
#include "governance/slots.h"
#include "help/help.h"
#include "research/penalties.h"

namespace kelvoran {
namespace {

// The label's name is the button's name plus a suffix, so buttonStrike with Lv gives
// buttonStrikeLv.
void name(LevelButton& control, const std::string& field, std::string_view labelSuffix = "Max") {
  control.button.named(field);
  control.label.named(cat(field, labelSuffix));
}

/// A figure that opens its topic by its caption goes by that caption first.
void nameByCaption(LevelButton& control, std::string caption, const std::string& field) {
  // Called first for the label, which keeps the name built from the field; only the button is
  // renamed on the next line.
  name(control, field);
  control.button.named(std::move(caption)).alsoNamed(field);
}

/// A level bought by hand comes into use at once.
void addLevel(Holding& holding) {
  gain(holding.owned, 1);
  gain(holding.inUse, 1);
}

// Keeps the level between 0 and the highest when it moves. Buying and asking for help match
// neither test, so callers can pass on whatever action they were given.
void step(int& level, int highest, PolicyAction action) {
  if (action == PolicyAction::lower && level > 0) --level;
  if (action == PolicyAction::raise && level < highest) ++level;
}

Scheme policyScheme(bool capped, bool payable) {
  // Tested first, so a capped row is green whether or not its price could be paid.
  if (capped) return Scheme::green;
  return payable ? Scheme::yellow : Scheme::red;
}

void showRow(LevelButton& row, const Holding& holding, Scheme scheme) {
  row.button.show().setScheme(scheme);
  row.label.write("Lv", holding.inUse, "/", holding.owned);
}

void showFigure(LevelButton& figure, Wide level) {
  figure.button.show();
  figure.label.write("Lv ", level);
}

}  // namespace

Politics::Politics(const Links& links) : Controller(links), permits(links), autoBuild(links) {
  for (const Policy policy : all<Policy>()) {
    // The two spellings belong to the control names: policies up to the tenth use botton, as in
    // bottonPolitics2, and the later ones button, as in buttonPolitics11.
    name(policies[policy], cat(policy <= Policy::贵金属采购 ? "botton" : "button", "Politics", number(policy)));
    policies[policy].button.setText(nameOf(policy)).alsoNamed(cat("TxtPolitics", number(policy)));
  }
  for (const PolicyExtra extra : all<PolicyExtra>()) name(extras[extra], cat("buttonPoliticsEX", number(extra)));
  name(restSchedule, "buttonSet12", "Text");
  name(dragonBallKind, "buttonDBType", "Text");

  buttonAllBuff.alsoNamed("buttonAllBuff").hide();
  buttonLvSet.hide();
  buttonParliament.hide();
  nameByCaption(colonies, "殖民地", "bottonColony");
  nameByCaption(tariff, "关税", "bottonTariff");
  nameByCaption(manaGathering, "魔力聚集", "buttonManaGather");
  nameByCaption(deduction, "战术推演", "buttonDeduction");
  name(chamber, "buttonCOC", "Text");
  name(persuasion, "buttonVStruth");
  name(permitCount, "buttonExtension");
  name(strike, "buttonStrike", "Lv");
}

void Politics::update(float seconds) {
  if (oneSecond_.testThenAdd(seconds)) refresh();
}

void Politics::SwitchPolitics(Policy policy, PolicyAction action) {
  useMain.holdAutomation();
  // Only buying is refused under this trial; help and changing the levels in use still work. The
  // early return needs no redraw, as nothing has changed.
  if (action == PolicyAction::buy && gameDate.under(Trial::懒癌) && gameDate.done(Tech::魔王城夺还)) {
    useHelp.GetHelp(slothRefusal);
    return;
  }
  if (action == PolicyAction::buy) buy(policy);
  if (action == PolicyAction::help) useHelp.SwitchHelp(cat(nameOf(policy), "help"));
  step(gameDate.Politics[policy].inUse, gameDate.Politics[policy].owned, action);
  refresh();
}

void Politics::SwitchPolitics(PolicyExtra extra, PolicyAction action) {
  useMain.holdAutomation();
  if (action == PolicyAction::buy) buy(extra);
  if (action == PolicyAction::help) useHelp.SwitchHelp(cat(nameOf(extra), "help"));
  step(gameDate.PoliticsEX[extra].inUse, gameDate.PoliticsEX[extra].owned, action);
  refresh();
}

void Politics::调整作息(PolicyAction action) {
  useMain.holdAutomation();
  if (action == PolicyAction::help) useHelp.SwitchHelp("调整作息help");
  // The perk's level is the upper bound, so without the perk the setting cannot be raised.
  step(gameDate.Set12, gameDate.perks[Perk::作息管理], action);
  refresh();
}

void Politics::切换龙珠类型() {
  // Cleared on each switch, so the value reached with one type is not carried over to the other.
  gameDate.DragonBallGuarantee = 0;
  gameDate.DBType = gameDate.DBType == 0 ? 1 : 0;
  PoliticsCheck();
}

void Politics::buy(Policy policy) {
  Holding& holding = gameDate.Politics[policy];
  if (holding.owned < 0) return;
  // The order matters: at the highest level the test stops before pay is called, so nothing is
  // spent on a level that cannot be added.
  if (maxed(gameDate, policy) || !pay(gameDate, nextPrice(gameDate, policy))) {
    useHelp.NoEnough(refusalOf(policy));
    return;
  }
  addLevel(holding);
  useMain.LvUpAnime(policies[policy].label);
  // Tested after the level is added, so the purchase that brings the tenth level already earns it.
  if (policy == Policy::偷袭 && holding.owned >= 10) useMemory.award(Achievement::不讲武德);
}

void Politics::buy(PolicyExtra extra) {
  Holding& holding = gameDate.PoliticsEX[extra];
  if (holding.owned < 0) return;
  if (maxed(gameDate, extra) || !pay(gameDate, nextPrice(gameDate, extra))) {
    // The text can be empty for some extras, and then the purchase fails without a notice.
    if (const std::string notice = refusalOf(gameDate, extra); !notice.empty()) useHelp.NoEnough(notice);
    return;
  }
  addLevel(holding);
  useMain.LvUpAnime(extras[extra].label);
  if (extra == PolicyExtra::钻研爆裂魔法) useMemory.award(Achievement::爆裂魔法爱好者);
}

void Politics::refresh() {
  PoliticsCheckShow();
  PoliticsCheck();
}

void Politics::PoliticsCheckShow() {
  // Has to come before the figures are shown, because the tariff, chamber, 魔力聚集 and 战术推演 labels
  // read the sums that it stores.
  recountFigures(gameDate);
  const GameDate& g = gameDate;
  if (g.PlayRound > 1) {
    buttonAllBuff.show();
    buttonLvSet.show();
  }
  // The controls from here to the strike figure are only ever shown, not hidden again; the rest
  // schedule below follows its perk both ways.
  if (g.done(Tech::议会)) buttonParliament.show();
  if (g.done(Tech::殖民地)) showFigure(colonies, colonyLevel(g));
  if (g.done(Tech::关税)) showFigure(tariff, tariffLevel(g));
  if (g.done(Tech::商会同盟)) showFigure(chamber, g.COCMP);
  if (g.done(Tech::魔力聚集)) showFigure(manaGathering, manaGatherLevel(g));
  if (g.done(Tech::侦查敌情)) showFigure(deduction, g.Lv30Num);
  if (g.done(Tech::谈判交涉)) showFigure(persuasion, g.VStruth);
  if (g.done(Tech::自治区)) showFigure(permitCount, permitLimit(g));
  if (g.done(Tech::劳动保障法)) {
    strike.button.show();
    strike.label.write("-", repulsion(g).Strike);
  }
  restSchedule.button.setVisible(g.perks[Perk::作息管理] > 0);
  restSchedule.label.write(g.Set12, "/", g.perks[Perk::作息管理]);
}

void Politics::PoliticsCheck() {
  for (const Policy policy : all<Policy>()) checkRow(policy);
  for (const PolicyExtra extra : all<PolicyExtra>()) checkRow(extra);
  if (gameDate.ExpDB[WishCounter::地球愿望链] >= 8 && gameDate.done(Tech::纳美克星宝物)) {
    dragonBallKind.button.show();
    if (gameDate.DBType == 0) dragonBallKind.label.setText("地球龙珠");
    if (gameDate.DBType == 1) dragonBallKind.label.setText("纳美克星龙珠");
  }
  if (!useMain.Leave) autoBuild.refresh(AutoSection::policies);
}

void Politics::checkRow(Policy policy) {
  LevelButton& row = policies[policy];
  row.button.setText(titleOf(gameDate, policy));
  Holding& holding = gameDate.Politics[policy];
  if (holding.owned < 0) return;
  // Brings a count above the highest level back down: 45 levels of Fami通 become 40. Where the
  // highest is maxInt, nothing changes.
  holding.owned = std::min(holding.owned, highestLevel(policy));
  holding.inUse = std::min(holding.inUse, highestLevel(policy));

  const bool capped = outOfReach(gameDate, policy, useMain.economy.Limit);
  // A price beyond storage or a maxed policy counts as not payable, which also keeps the automatic
  // purchase below from trying it.
  const bool payable = !capped && affordable(gameDate, nextPrice(gameDate, policy));
  // Only the drawing is skipped while Leave is set; the automatic purchase still goes ahead.
  if (!useMain.Leave) showRow(row, holding, policyScheme(capped, payable));

  // An automatic level is only owned: it is for the player to put it to use.
  if (payable && gameDate.AutoLvupP[policy] == 1 && useMain.automationAllowed()) {
    // At most one level of each policy is bought per check, so a large stock is spent over several
    // refreshes.
    buy(policy);
    // Takes back the level that buy put to use: 3 in use of 5 owned becomes 4 of 6, then 3 of 6.
    step(holding.inUse, holding.owned, PolicyAction::lower);
  }
}

// Extras are only displayed here, with no automatic purchase and no trimming. If the highest level
// falls below the owned count, the count stays and the row shows as maxed.
void Politics::checkRow(PolicyExtra extra) {
  const Holding& holding = gameDate.PoliticsEX[extra];
  if (holding.owned < 0) return;
  showRow(extras[extra], holding,
          maxed(gameDate, extra) ? Scheme::green : priceScheme(affordable(gameDate, nextPrice(gameDate, extra))));
}

}  // namespace kelvoran
