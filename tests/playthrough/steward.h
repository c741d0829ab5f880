#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/player.h"

namespace kelvoran {

/// The chores that every way of playing shares. It reads the record as a player reads the screen, and acts only through
/// controls that can be tapped now: any other tap throws.
class Steward {
 public:
  /// `beforePaying` runs before each attempt to spend something.
  explicit Steward(Player& player, Action beforePaying = {});

  const GameDate& g() const { return player_.record(); }
  const Links& ui() const { return player_.links(); }

  /// Taps, and reads to its end any lesson that this brings up.
  void tap(Control& control);
  void tap(std::string_view name);
  void wait(double seconds);
  /// False where the tab or the button is not there yet.
  bool open(Control& control);
  void closeDialogs();
  /// Taps a button if it is in sight, and tells whether anything was paid.
  bool buy(Control& button);
  bool buy(std::string_view name);
  /// Buys until it is refused, or `most` times.
  void buyUp(Control& button, int most = 200);

  /// Takes the first three creatures into service, gathering power by hand until they give in.
  void tameCreatures();
  /// Buys what is on offer in 科学 and 军事, but for the steps from which there is no way back.
  void research(const std::function<bool(Tech)>& wanted = {});
  /// Pours all power into each open invasion, up to so many times.
  void invade(int pours);
  void invest(Project project);
  /// From the last question of the perk screen to the first frame of the next round.
  void beginNextRound();

  /// What is on offer and has not been bought, to tell where a player got stuck.
  std::string standstill() const;

 private:
  template <class Target>
  bool pays(Target&& target);
  void readLessons();

  Player& player_;
  Action beforePaying_;
};

}  // namespace kelvoran
