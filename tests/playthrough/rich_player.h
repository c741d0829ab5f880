#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "playthrough/steward.h"

namespace kelvoran {

/// Never waits: before each purchase the stores are filled, though only to their caps, and the materials and
/// currencies are topped up. Everything else has to be earned through the controls.
class RichPlayer {
 public:
  RichPlayer();

  /// Plays the round until `goal` holds; false if the realm stops growing before that.
  bool playUntil(const std::function<bool()>& goal);
  /// From now on it leaves alone what would shut this ending out.
  void aimFor(Ending ending) { aim_ = ending; }
  void choose(Ending ending);
  /// Turns the sand, learns all that can be learnt, and takes the first creatures into service again.
  void nextRound(std::optional<Trial> challenge = {});
  void giveUp(Trial trial);
  /// Opens the dialogs that no purchase leads to.
  void lookAround();

  /// The tabs and dialogs that have not been open in any round.
  std::set<std::string> neverOpened();

  Player player;
  Steward steward;

 private:
  const GameDate& g() const { return steward.g(); }
  const Links& ui() const { return steward.ui(); }

  void topUp();
  void spendOnEverything();
  void build();
  void research();
  void fight();
  void govern();
  void grantPermits();
  void engineer();
  void preach();
  void electrify();
  void craft();
  void buildFacilities();
  void makeWishes();
  void trainChakra();
  void raiseTemples();
  void buildEpics();
  void learnEverything();
  void noteWhatWasOpened();

  Ending aim_ = Ending::总之赶快结局;
  std::set<std::string> screens_;
  std::set<std::string> opened_;
};

}  // namespace kelvoran
