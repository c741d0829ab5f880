/*
 * Draws the research and military screens from `gameDate`, and turns a tap into a purchase, a
 * refusal, a warning or a restart. While one of the screens is open, `update` runs `refresh` about
 * twice a second, which shows what is on offer and then checks conquests or duels. Taps do not
 * wait for that: `SwitchScience` goes through `choose`, which ends in `buy`, in `refuse` or in
 * another dialog. Crossing the dimension takes two steps, since `choose` only opens the warning
 * and `探索次元` tests again before it buys.
 */
#include "research/science.h"

#include <algorithm>

#include "core/buildings/buildings.h"
#include "core/item_controls.h"
#include "core/main_controller.h"
#include "governance/memory.h"
#include "governance/restart.h"
#include "help/help.h"
#include "interface/teach.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "research/catalogue.h"

namespace kelvoran {
namespace {

constexpr float refreshPeriod = 0.5F;

std::string fieldNameOf(Tech tech) {
  const bool early = tech <= Tech::考古站 || (isMilestone(tech) && tech <= Tech::占领失落之地);
  return cat(early ? "botton" : "button", keyOf(tech));
}

/// What the first round teaches is not taught again; what lies beyond it is taught every time.
bool isDue(const GameDate& g, Lesson lesson) { return g.PlayRound < 2 || lesson > Lesson::newRound; }

/// The warning only opens once the research is done, but stocks and calculation power may fall while it is up.
bool canStillCross(const GameDate& g) {
  const Research& row = rowOf(Tech::探索次元);
  // A need for another research passes without a look; needs of other kinds are tested again, as
  // is the price.
  const auto holds = [&](const Need& need) { return std::holds_alternative<Tech>(need.subject) || met(g, need); };
  return g.state(row.id) == 0 && affordable(g, row.price) && std::ranges::all_of(row.needs, holds);
}

std::string_view harassmentState(int penalty) {
  if (penalty == 0) return "不受影响";
  // Every penalty other than 0 and 20 reads as 50%, so a further level would need a text of its
  // own.
  return penalty == 20 ? "全局生产-20%" : "全局生产-50%";
}

}  // namespace

Science::Science(const Links& links) : Controller(links), invasions(links), duels(links), challenges(links) {
  for (const Tech tech : all<Tech>()) {
    buttons[tech].named(std::string(buttonNameOf(tech))).alsoNamed(fieldNameOf(tech)).hide();
  }
  buttons[Tech::IField].alsoNamed("IField");
  ThreeChangesButton.alsoNamed("ThreeChangesTxt");
  for (Control& control : Children{ChakraButton, AutoBuildButton, buttonTacticsEX2, ThreeChangesButton,
                                   buttonTacticsEND, buttonTacticsEND2, ButtonSituation, ButtonChallenge,
                                   HumanAttackButton, DimensionAttack, AllResearched}) {
    // They must start hidden, because `showSideButtons` mostly shows buttons and seldom hides one.
    control.hide();
  }
}

void Science::update(float seconds) {
  // The sum is tested before this frame is added to it. With frames of 0.2 s it grows to 0.2, 0.4
  // and 0.6, so the fourth update refreshes and drops the excess.
  if (oneSecond_ >= refreshPeriod && (ScienceMenu.visible() || TacticsMenu.visible())) {
    refresh();
    oneSecond_ = 0;
  }
  oneSecond_ += seconds;
}

void Science::refresh() {
  ScienceCheck();
  if (gameDate.done(Tech::探索次元)) {
    // Once the dimension is crossed, `Colony` is set to the full count on each refresh, and duels
    // are checked in place of invasions.
    gameDate.Colony = targetCount;
    duels.VSCheck();
  } else {
    invasions.InvasionCheck();
  }
}

// Repulsion is tested first, so it wins if both penalties are in force. `lastRepulsion_` is
// written in that branch alone and until then holds the defaults of its struct.
void Science::showPenalty() {
  if (repulsionInForce(gameDate)) {
    lastRepulsion_ = repulsion(gameDate);
    HumanAttackButton.hide();
    DimensionAttack.show();
    DimensionAttackTxt.write("由于不适应次元环境，全局倍率下降，当前合计-", lastRepulsion_.W_Z, "%\n环境影响：-",
                             lastRepulsion_.W_X, "%\n积蓄力量次数惩罚：-", lastRepulsion_.W_Y, "%\n抵消影响：+",
                             lastRepulsion_.W_A, "%");
  } else if (harassmentInForce(gameDate)) {
    const auto [band, penalty] = harassment(gameDate);
    HumanAttackButton.show();
    HumanAttackTxt.write("受到", gameDate.endedThisRound() ? "未知势力" : "人类", "的侵扰 演算力≤", band.low,
                         "时全局倍率-50%，≤", band.high, "时-20% \n当前状态：", harassmentState(penalty));
  }
}

void Science::ScienceCheck() {
  bool left = false;
  for (const Tech tech : all<Tech>()) {
    Control& button = buttons[tech].setVisible(gameDate.state(tech) == 0);
    if (button.visible()) button.setScheme(priceScheme(canResearch(gameDate, tech)));
    // Milestones do not count here, so `AllResearched` can show while a milestone is still on
    // offer.
    left = left || (button.visible() && !isMilestone(tech));
  }
  AllResearched.setVisible(!left);
  showSideButtons();
}

void Science::showSideButtons() {
  const GameDate& g = gameDate;
  if (g.done(Tech::精神之力)) ChakraButton.show();
  if (g.done(Tech::地区政府)) AutoBuildButton.show();
  if (g.done(Tech::魔王城夺还)) {
    buttonTacticsEX2.show();
    buttonADOn.setScheme(switchScheme(g.Set4));
  }
  if (hasThreeForms(g)) {
    // No free point left means allocated: 0 gives the green label, 1 the white one.
    const bool allocated = g.freeFormPoints() < 1;
    ThreeChangesButton.setText(allocated ? "三段变身已分配" : "三段变身未设置")
        .setScheme(allocated ? Scheme::green : Scheme::white)
        .show();
  }
  if (g.Invasion[Target::解放北美洲] >= 1) {
    buttonTacticsEND.setVisible(!g.endedThisRound());
    buttonTacticsEND2.setVisible(g.endedThisRound());
  }
  if (g.done(Tech::电力)) ButtonSituation.show();
  if (g.SExpLv[Skill::挑战自我] >= 1) ButtonChallenge.show();
}

void Science::SwitchScience(Tech tech) {
  useMain.holdAutomation();
  // Its button is named apart from its research, and the developer log notes each tap on it.
  if (tech == Tech::IField) platform.device.log(buttonNameOf(tech));
  choose(tech);
  useBuildings.BuildCheck();
}

// Calls `buy` directly, as `choose` would only open the warning again. After a refusal the warning
// stays open, so the player can confirm again later.
void Science::探索次元() {
  useMain.holdAutomation();
  if (canStillCross(gameDate)) {
    T25P.hide();
    buy(Tech::探索次元);
  } else {
    refuse(Tech::探索次元);
  }
  useBuildings.BuildCheck();
}

// The order of the tests matters. The consent comes before price and needs, so an unticked box
// gets its own message. The special cases come after `canResearch`, so they are refused like any
// other item. The two restarts return without `buy`, while from round 2 on 世界大战 is bought
// normally.
void Science::choose(Tech tech) {
  if (tech == Tech::用户条款 && !useHelp.SN141T.isOn()) {
    useHelp.GetHelp("需要勾选同意用户条款");
  } else if (!canResearch(gameDate, tech)) {
    refuse(tech);
  } else if (tech == Tech::探索次元) {
    T25P.show();
  } else if (tech == Tech::使用时之沙) {
    useRestart.Restart世界大战();
  } else if (tech == Tech::世界大战 && gameDate.PlayRound == 1) {
    // The first world war is always lost.
    useRestart.RestartMSGBOX();
  } else {
    buy(tech);
  }
}

void Science::refuse(Tech tech) {
  const Research& row = rowOf(tech);
  if (row.alwaysSaysWhy) {
    useHelp.GetHelp(row.shortage);
  } else {
    useHelp.NoEnough(row.shortage);
  }
}

// Tests nothing itself, so the caller must have done so. `complete` comes first, because
// `followUp` and `featOf` read the state that it leaves. The button is hidden at once instead of
// at the next refresh.
void Science::buy(Tech tech) {
  complete(gameDate, tech);
  buttons[tech].hide();
  followUp(tech);
  if (const auto feat = featOf(gameDate, tech)) useMemory.award(*feat);
  if (const auto lesson = rowOf(tech).lesson; lesson && isDue(gameDate, *lesson)) useTeach.open(*lesson);
}

void Science::followUp(Tech tech) {
  if (tech == Tech::修复王座 && hasThreeForms(gameDate)) useRestart.设置三段变身();
  if (tech == Tech::用户条款) useHelp.SN141.hide();
  if (tech == Tech::捆绑安装) useHelp.installSaferIfTicked();
}

}  // namespace kelvoran
