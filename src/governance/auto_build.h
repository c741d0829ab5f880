#pragma once

#include <cstdint>
#include <deque>
#include <variant>

#include "core/controller.h"
#include "core/state/building.h"
#include "core/state/governance_items.h"
#include "core/state/industry_items.h"
#include "core/state/overlord_items.h"
#include "platform/control.h"

namespace kelvoran {

/// Anything that can level itself.
using AutoItem = std::variant<Building, Plant, Consumer, Policy, Temple>;

enum class AutoSection : std::uint8_t { buildings = 1, powerUnits, policies, temples };

/// The dialog 自主建设, which shares out the slots for automatic levelling. Nothing reaches the record until the player
/// confirms.
class AutoBuild : public Controller {
 public:
  struct Entry {
    Entry(AutoItem id, AutoSection inSection, int rowNumber);

    AutoItem item;
    AutoSection section;
    bool chosen = false;
    /// Listed, and neither at its cap nor priced beyond the storage.
    bool canRise = false;
    Button toggle;
    /// Takes no taps: it shows the level, and by its colour whether the item can still rise.
    Button badge;
  };

  explicit AutoBuild(const Links& links);

  void AutoBuildOpen();
  void AutoBuildSetChange(Entry& entry);
  /// Gives the free slots to the section's items that can still rise, from the top.
  void AutoSetAuto(AutoSection section);
  void AutoBuildOff();
  void AutoBuildOK();

  /// Brings the levels and colours of a section's rows up to date. The screen that owns the items calls it.
  void refresh(AutoSection section);

  Panel AutoBuildMenu{"AutoBuildMenu"};
  Text AutoBuildInf{"AutoBuildInf"};
  Text AutoBuildTimeBug{"AutoBuildTimeBug"};
  Panel AutoPandaemonium{"AutoPandaemonium"};
  std::deque<Entry> entries;

 private:
  /// Negative where the limit has fallen below what is switched on.
  int slotsLeft() const;
  void showChoices();

  int limit_ = 0;
};

}  // namespace kelvoran
