/*
 * Runs the temples' tab, where a temple is held back by its price, its own cap and a total shared
 * by all. `PandaemoniumCheck` recounts the levels, lets automatic temples rise, and then draws.
 * Both manual and automatic level-ups go through `raise`, which relies on the caller having found
 * the temple affordable by `stateOf`. The caps travel as a `TempleCaps` value, whose `used` count
 * must keep step with the levels during a run of raises.
 */
#include "realm/pandaemonium.h"

#include <algorithm>

#include "core/main_controller.h"
#include "governance/politics.h"
#include "help/help.h"
#include "realm/temples.h"

namespace kelvoran {
namespace {

Scheme schemeOf(TempleState state) {
  if (state == TempleState::maxed) return Scheme::green;
  if (state == TempleState::totalReached) return Scheme::blue;
  return priceScheme(state == TempleState::affordable);
}

}  // namespace

Pandaemonium::Pandaemonium(const Links& links) : Controller(links) {
  for (const Temple temple : all<Temple>()) {
    auto& [button, label] = temples[temple];
    const std::string index = cat("[", number(temple), "]");
    button.named(cat(nameOf(temple))).alsoNamed(cat("PandaemoniumButton", index)).setText(nameOf(temple));
    label.named(cat("PandaemoniumLv", index));
    LvDownButton[temple].named(cat("LvDownButton", index)).hide();
  }
}

void Pandaemonium::update(float seconds) {
  // Automatic temples are raised inside the check, so it has to run even while the menu is closed.
  if (oneSecond >= 0.5F && (PandaemoniumMenu.visible() || AutoOn())) {
    PandaemoniumCheck();
    oneSecond = 0;
  }
  oneSecond += seconds;
}

void Pandaemonium::levelUp(Temple temple) {
  if (!acceptsTap()) return;
  if (stateOf(gameDate, temple, MaxLvCheck()) == TempleState::affordable) {
    raise(temple);
    // A temple that cannot rise is not always explained: if the price could be paid and
    // `complainsAtCap` is false, the tap stays silent.
    PandaemoniumCheck();
  } else if (complainsAtCap(temple) || !affordable(gameDate, {templeCost(gameDate, temple)})) {
    useHelp.NoEnough(shortageOf(temple));
  }
}

void Pandaemonium::DoLvDown(Temple temple) {
  // Stops at zero. The highest level in `MaTempleHighLv` is left as it was.
  if (gameDate.MaTempleLv[temple] > 0) --gameDate.MaTempleLv[temple];
  PandaemoniumCheck();
}

void Pandaemonium::降级按钮() {
  ShowLvDown = !ShowLvDown;
  for (Button& button : LvDownButton) button.setVisible(ShowLvDown);
  PandaemoniumCheck();
}

void Pandaemonium::合计等级上限() {
  if (!acceptsTap()) return;
  const char* reward = gameDate.done(Tech::星象崇拜) ? "万魔殿合计等级100、400、1000级以上时，各额外生产1查克拉"
                                                     : "万魔殿合计等级100以上时，额外生产1查克拉";
  MaxLvMSG_t.write(reward, "\n合计等级上限：", templeTotalCap(gameDate), "\n单项等级上限：",
                   PandaemoniumMaxLv(gameDate));
  MaxLvMSG.show();
}

void Pandaemonium::PandaemoniumCheck() {
  TempleCaps caps = MaxLvCheck();
  if (useMain.automationAllowed()) {
    const int before = caps.used;
    for (const Temple temple : all<Temple>()) PandaemoniumAuto(temple, caps);
    // The raises changed levels one by one, so the sums in the record are stale until this
    // recount. It is skipped when nothing rose.
    if (caps.used != before) recountTemples(gameDate);
  }

  totalLv.write(caps.used, "/", caps.total);
  lvDownSwitch.setScheme(switchScheme(ShowLvDown));
  // Placed after the automatic raises, so that temples still grow while `Leave` is set and just
  // the drawing of each one is skipped.
  if (useMain.Leave) return;
  for (const Temple temple : all<Temple>()) {
    if (isShown(gameDate, temple)) ShowPandaemonium(temple, caps);
  }
  usePolitics.autoBuild.refresh(AutoSection::temples);
}

TempleCaps Pandaemonium::MaxLvCheck() {
  // The recount comes first, so that the caps are taken from current sums.
  recountTemples(gameDate);
  return templeCaps(gameDate);
}

bool Pandaemonium::AutoOn() const {
  return std::ranges::any_of(all<Temple>(), [this](Temple temple) { return gameDate.AutoLvupT[temple] > 0; });
}

bool Pandaemonium::acceptsTap() {
  // Automation is held back even when the trial then refuses the tap.
  useMain.holdAutomation();
  if (!gameDate.under(Trial::懒癌)) return true;
  useHelp.GetHelp(slothRefusal);
  return false;
}

void Pandaemonium::raise(Temple temple) {
  // The result of `pay` is not looked at, so call this only after `stateOf` has said `affordable`.
  pay(gameDate, {templeCost(gameDate, temple)});
  int& best = gameDate.MaTempleHighLv[temple];
  // The level rises inside the call, and the best follows only when passed: from level 4 with a
  // best of 9, the level becomes 5 and the best stays 9.
  best = std::max(best, ++gameDate.MaTempleLv[temple]);
  useMain.LvUpAnime(temples[temple].label, useMain.PandaemoniumSelect);
}

void Pandaemonium::PandaemoniumAuto(Temple temple, TempleCaps& caps) {
  if (gameDate.AutoLvupT[temple] != 1 || !isShown(gameDate, temple)) return;
  // The state is asked again after each raise, as price and stock have moved. Without the step of
  // `used`, the shared total would never seem to fill up.
  for (; stateOf(gameDate, temple, caps) == TempleState::affordable; ++caps.used) raise(temple);
}

void Pandaemonium::ShowPandaemonium(Temple temple, const TempleCaps& caps) {
  auto& [button, label] = temples[temple];
  button.setScheme(schemeOf(stateOf(gameDate, temple, caps))).show();
  label.write("Lv", gameDate.MaTempleLv[temple]);
}

}  // namespace kelvoran
