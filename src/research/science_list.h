#pragma once

#include <optional>

#include "core/controller.h"
#include "platform/control.h"
#include "research/campaign.h"

namespace kelvoran {

/// The overview (科技一览): everything that can be researched, conquered or duelled, and whether it has been.
class ScienceList : public Controller {
 public:
  enum class Page { research = 1, military };

  explicit ScienceList(const Links& links);

  void update(float seconds) override;

  /// Colours every entry.
  void ShowScienceList();
  void ShowPage(Page page);
  void ScrollToTop() { ScrollTo(0); }
  void ScrollToBottom() { ScrollTo(1); }

  Panel dialog{"ScienceList"};
  /// Its value is how far it is scrolled, from 0 at the top to 1 at the bottom.
  List list;
  Panel Page1{"Page1"};
  Panel Page2{"Page2"};
  Button Page1button{"Page1button"};
  Button Page2button{"Page2button"};
  /// The time sand is never finished, so its entry is not laid out.
  EnumArray<Tech, Button, techCount> ShowTech;
  EnumArray<Target, Button, targetCount> ShowInvasion;
  EnumArray<Duel, Button, duelCount, 1> ShowVS;

 private:
  struct Glide {
    float startingPosition = 0;
    float targetPosition = 0;
    float elapsedTime = 0;
  };

  void ScrollTo(float targetPosition);

  std::optional<Glide> glide_;
};

}  // namespace kelvoran
