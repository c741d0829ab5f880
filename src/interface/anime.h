#pragma once

#include <array>
#include <cstddef>

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

struct Creature;

/// A spot on the meadow, in canvas units from its top left corner.
struct Spot {
  float x = 0;
  float y = 0;
};

/// One creature, going back and forth along its route.
class Walker {
 public:
  void become(const Creature& creature);
  /// It is out, and moves, while its building stands.
  void update(const GameDate& g, float seconds);

  Image sprite;

 private:
  void step(float seconds);
  void headForNextSpot();
  void draw();

  const Creature* creature_ = nullptr;
  Spot position_;
  /// The spot of the route that it heads for, and whether it is on its way back to the first.
  std::size_t goal_ = 0;
  bool returning_ = false;
  float rested_ = 0;
};

/// Whether any creature is out: the creatures are shown, and one of their buildings stands.
bool someoneIsOut(const GameDate& g);

/// The creatures that walk behind the resource rows.
class Anime : public Controller {
 public:
  static constexpr std::size_t creatureCount = 12;

  explicit Anime(const Links& links);

  void update(float seconds) override;

  Stack AnimeDiv{"AnimeDiv"};
  /// From back to front.
  std::array<Walker, creatureCount> walkers;
};

}  // namespace kelvoran
