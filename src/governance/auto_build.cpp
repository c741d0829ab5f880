/*
 * Lets the player choose which buildings, power units, policies and temples level themselves,
 * within a limited number of slots. `AutoBuildOpen` copies the game's flags into each entry's
 * `chosen`; the switches and the two bulk actions then change only `chosen`, and `AutoBuildOK`
 * writes it back, so what was not confirmed is lost at the next opening. `refresh` asks each
 * family's own rules how its items stand, and `showChoices` redraws the switches and the slot
 * count.
 */
#include "governance/auto_build.h"

#include <algorithm>

#include "core/buildings/rules.h"
#include "core/main_controller.h"
#include "governance/policies.h"
#include "governance/slots.h"
#include "realm/pandaemonium.h"
#include "realm/power_units.h"
#include "realm/temples.h"

namespace kelvoran {
namespace {

// Each family keeps its flags in a place of its own. These overloads return references, so the
// same call reads a flag and sets it.
int& flagOf(GameDate& g, Building building) { return g.AutoLvup[building]; }
int& flagOf(GameDate& g, Plant plant) { return g.autoBuild(plant); }
int& flagOf(GameDate& g, Consumer consumer) { return g.autoBuild(consumer); }
int& flagOf(GameDate& g, Policy policy) { return g.AutoLvupP[policy]; }
int& flagOf(GameDate& g, Temple temple) { return g.AutoLvupT[temple]; }

int& flagOf(GameDate& g, const AutoItem& item) {
  // The lambda must name `int&` as its result: with a deduced type it would return a copy, and no
  // flag could be set through it.
  return std::visit([&g](auto id) -> int& { return flagOf(g, id); }, item);
}

/// How an item stands by its own family's rules.
struct RowState {
  bool unlocked = false;
  std::string_view title;
  int level = 0;
  bool atCap = false;
  /// Held back by the storage, or by a cap that it shares with others.
  bool blocked = false;
  /// By the hide switch, which spares an item that levels itself.
  bool hidden = false;
};

// The cap goes first, so an item that is both at its cap and blocked shows green.
Scheme schemeOf(const RowState& state) {
  if (state.atCap) return Scheme::green;
  return state.blocked ? Scheme::blue : Scheme::white;
}

// Visits an `AutoItem` and brings the families' different rules to one `RowState`. Plants and
// consumers share the overload for `PowerUnit`.
struct RowReader {
  RowState operator()(Building building) const {
    const BuildingStanding standing = standingOf(g, building, caps);
    return {.unlocked = standing.shown,
            .title = standing.title,
            .level = standing.level,
            .atCap = standing.atCap,
            .blocked = standing.beyondStorage,
            .hidden = standing.hidden};
  }

  RowState operator()(PowerUnit unit) const {
    const PowerUnitState state = stateOf(g, unit, caps);
    const bool atCap = state == PowerUnitState::maxed;
    return {.unlocked = state != PowerUnitState::hidden,
            .title = shownName(g, unit),
            .level = unitsOf(g, unit).owned,
            .atCap = atCap,
            .hidden = atCap && g.Set9 > 0};
  }

  RowState operator()(Policy policy) const {
    // A negative count marks a policy that is still locked; its cap is then not asked for.
    const int owned = g.Politics[policy].owned;
    return {.unlocked = owned >= 0,
            .title = titleOf(g, policy),
            .level = owned,
            .atCap = owned >= 0 && outOfReach(g, policy, caps)};
  }

  RowState operator()(Temple temple) const {
    const TempleState state = stateOf(g, temple, templeLimits);
    const bool atCap = state == TempleState::maxed;
    return {.unlocked = isShown(g, temple),
            .title = nameOf(temple),
            .level = g.MaTempleLv[temple],
            .atCap = atCap,
            .blocked = state == TempleState::totalReached,
            .hidden = atCap && g.Set9 > 0};
  }

  // Must stay above `templeLimits`, which is worked out from it once as the reader is made and
  // then serves all the temples.
  const GameDate& g;
  const PerResource<int>& caps;
  TempleCaps templeLimits = templeCaps(g);
};

}  // namespace

AutoBuild::Entry::Entry(AutoItem id, AutoSection inSection, int rowNumber) : item(id), section(inSection) {
  constexpr std::string_view letters[] = {"", "E", "P", "T"};
  const int place = number(section) - 1;
  const std::string index = cat(letters[place], "[", rowNumber, "]");
  // At place 2, row 5 gives `AutoBuildButtonP[5]` and `AutoBuildSetChange(2005)`. The switch stays
  // hidden until `refresh` lists it.
  toggle.named("AutoBuildButton" + index).alsoNamed(cat("AutoBuildSetChange(", place * 1'000 + rowNumber, ")")).hide();
  if (section == AutoSection::policies) toggle.alsoNamed(cat("AutoName", rowNumber));
  if (item == AutoItem{Building::迷宫黑心企业}) toggle.alsoNamed("AutoNameBlackHeart");
  badge.named("AutoBuildLvButton" + index).alsoNamed("AutoBuildLvText" + index);
}

AutoBuild::AutoBuild(const Links& links) : Controller(links) {
  const auto list = [this](auto items, AutoSection section, int firstRow = 0) {
    for (const auto item : items) entries.emplace_back(item, section, firstRow + number(item));
  };
  list(all<Building>(), AutoSection::buildings);
  list(all<Plant>(), AutoSection::powerUnits);
  // Consumers share a section with the plants, so their rows start from an offset that keeps the
  // two apart.
  list(all<Consumer>(), AutoSection::powerUnits, consumerRows);
  list(all<Policy>(), AutoSection::policies);
  list(all<Temple>(), AutoSection::temples);
  AutoPandaemonium.hide();
}

void AutoBuild::AutoBuildOpen() {
  usePandaemonium.PandaemoniumCheck();
  AutoBuildMenu.show();
  limit_ = autoBuildLimit(gameDate);
  for (Entry& entry : entries) entry.chosen = flagOf(gameDate, entry.item) > 0;
  AutoBuildTimeBug.setVisible(gameDate.timebug > 0);
  for (const AutoSection section : {AutoSection::buildings, AutoSection::powerUnits, AutoSection::policies})
    refresh(section);
  showChoices();
}

void AutoBuild::AutoBuildSetChange(Entry& entry) {
  // Switching off works at any time; switching on with no slot left does nothing.
  entry.chosen = !entry.chosen && slotsLeft() > 0;
  showChoices();
}

void AutoBuild::AutoSetAuto(AutoSection section) {
  // Must come first, as the loop relies on the `canRise` that it sets.
  refresh(section);
  for (Entry& entry : entries) {
    // Slots are counted again for each entry, so they go to the first that qualify in the order of
    // `entries`. With two left, two new ones are chosen; setting one already chosen costs nothing.
    if (entry.section == section && entry.canRise && slotsLeft() > 0) entry.chosen = true;
  }
  showChoices();
}

void AutoBuild::AutoBuildOff() {
  for (Entry& entry : entries) entry.chosen = false;
  showChoices();
}

void AutoBuild::AutoBuildOK() {
  // Entries that are not listed are written too, and keep the choice they had on opening unless it
  // was cleared.
  for (const Entry& entry : entries) flagOf(gameDate, entry.item) = entry.chosen ? 1 : 0;
  AutoBuildMenu.hide();
}

void AutoBuild::refresh(AutoSection section) {
  if (section == AutoSection::temples && gameDate.done(Tech::神明崇拜)) AutoPandaemonium.show();
  const RowReader read{.g = gameDate, .caps = useMain.economy.Limit};
  for (Entry& entry : entries) {
    if (entry.section != section) continue;
    const RowState state = std::visit(read, entry.item);
    // Reads the game's flag, not `chosen`, so an item at its cap does not vanish from the list
    // when it is switched off but not yet confirmed.
    const bool holdsSlot = flagOf(gameDate, entry.item) > 0;
    // 食物配给 is listed by its research alone, whatever its own state says.
    const bool listed = entry.item == AutoItem{Policy::食物配给} ? gameDate.done(Tech::魔王城夺还)
                                                                 : state.unlocked && (!state.hidden || holdsSlot);
    entry.canRise = listed && !state.atCap && !state.blocked;
    entry.toggle.setText(state.title).setVisible(listed);
    if (!state.unlocked) continue;
    entry.badge.write("Lv", state.level);
    entry.badge.setScheme(schemeOf(state));
  }
}

// The limit is the one read when the menu opened. Callers test for more than zero, so nothing can
// be added while as many as the limit, or more, are chosen.
int AutoBuild::slotsLeft() const { return saturate(limit_ - std::ranges::count(entries, true, &Entry::chosen)); }

void AutoBuild::showChoices() {
  for (Entry& entry : entries) entry.toggle.setScheme(entry.chosen ? Scheme::green : Scheme::white);
  AutoBuildInf.write("自主建设数量 ", slotsLeft(), "/", limit_);
}

}  // namespace kelvoran
