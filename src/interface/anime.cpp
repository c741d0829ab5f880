/*
 * Lets creatures wander over a meadow, each shown only while its home building has a level. A
 * fixed table holds each creature's route, speed and looks, and the constructor gives each
 * `Walker` the table row with its own index. On every update a walker sets its visibility, steps
 * towards its current goal and draws itself. Walkers keep pointers into the table, which is static
 * and so outlives them.
 */
#include "interface/anime.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/state/game_date.h"

namespace kelvoran {

// A route needs at least two spots, because a walker at one end at once takes the neighbouring
// spot as its goal.
struct Creature {
  std::string_view name;
  std::string_view picture;
  Building home;
  /// Units a second.
  float speed;
  /// Where its sprite's top left corner goes, from left to right or from top to bottom.
  std::vector<Spot> route;
  int size = 80;
  /// It turns round at either end of its route, mirrored while it heads back to the first spot.
  bool turns = true;
  /// Its picture looks to the left, so that it is mirrored on the way out instead.
  bool facesLeft = false;
  // It begins at the last spot of its route and sets out towards the first.
  bool startsAtEnd = false;
  /// Seconds that it waits at either end.
  float rest = 0;
};

namespace {

constexpr Spot meadowSize{canvasWidth, 580};
/// This near to a spot, a creature has reached it. Only the way along its route counts.
constexpr float nearEnough = 1;

/// How far along its route a creature is: downwards for one that climbs, else across.
float along(const Creature& creature, Spot spot) {
  // Equal x at both ends marks a climber: the Monkey, at x 6 throughout, is measured by y. For the
  // others only x counts.
  return creature.route.front().x == creature.route.back().x ? spot.y : spot.x;
}

// The table must have a full row for each of the `creatureCount` walkers. A missing one would be
// filled with an empty route, which `become` can't start from.
const std::array<Creature, Anime::creatureCount>& creatures() {
  static const std::array<Creature, Anime::creatureCount> table{{
      {.name = "Dragon",
       .picture = "dragon",
       .home = Building::龙之溪谷,
       .speed = 50,
       .route = {{30, 60}, {580, 90}},
       .size = 112,
       .facesLeft = true},
      {.name = "Crow",
       .picture = "crow",
       .home = Building::乌鸦,
       .speed = 60,
       .route = {{120, 20}, {630, 30}},
       .size = 64,
       .facesLeft = true,
       .startsAtEnd = true},
      {.name = "Majo",
       .picture = "witch",
       .home = Building::魔女,
       .speed = 50,
       .route = {{20, 210}, {610, 170}},
       .size = 96,
       .startsAtEnd = true},
      {.name = "Bat",
       .picture = "bat",
       .home = Building::蝙蝠,
       .speed = 60,
       .route = {{60, 260}, {320, 150}, {600, 270}},
       .turns = false},
      {.name = "Monkey",
       .picture = "monkey",
       .home = Building::猿猴,
       .speed = 30,
       .route = {{6, 290}, {6, 380}},
       .size = 72,
       .turns = false},
      {.name = "Ghost",
       .picture = "ghost",
       .home = Building::墓地,
       .speed = 30,
       .route = {{250, 330}, {430, 280}, {620, 340}},
       .startsAtEnd = true},
      {.name = "Mummy",
       .picture = "mummy",
       .home = Building::海贼船,
       .speed = 30,
       .route = {{90, 380}, {380, 385}},
       .facesLeft = true},
      {.name = "Doll",
       .picture = "doll",
       .home = Building::人偶,
       .speed = 40,
       .route = {{360, 405}, {630, 400}},
       .size = 72,
       .facesLeft = true,
       .startsAtEnd = true},
      {.name = "Cerberus",
       .picture = "cerberus",
       .home = Building::三头犬巢穴,
       .speed = 55,
       .route = {{160, 410}, {590, 420}},
       .size = 96},
      {.name = "Goblin", .picture = "goblin", .home = Building::哥布林, .speed = 40, .route = {{260, 455}, {620, 460}}},
      {.name = "Slm",
       .picture = "slime",
       .home = Building::史莱姆,
       .speed = 30,
       .route = {{40, 475}, {420, 480}},
       .turns = false},
      {.name = "Mouse",
       .picture = "mouse",
       .home = Building::老鼠,
       .speed = 120,
       .route = {{20, 518}, {640, 518}},
       .size = 56,
       .rest = 3},
  }};
  return table;
}

}  // namespace

void Walker::become(const Creature& creature) {
  creature_ = &creature;
  returning_ = creature.startsAtEnd;
  // The starting spot serves as the goal first, so that `headForNextSpot` sees a route's end and
  // sets the direction and the rest from it.
  goal_ = returning_ ? creature.route.size() - 1 : 0;
  position_ = creature.route[goal_];
  headForNextSpot();
  sprite.named(std::string(creature.name)).setPicture(cat("creatures/", creature.picture));
  sprite.size(creature.size, creature.size).hide();
  draw();
}

void Walker::update(const GameDate& g, float seconds) {
  sprite.setVisible(g.level(creature_->home) > 0);
  // A hidden creature doesn't move, and goes on from the same place when it shows again.
  if (!sprite.visible()) return;
  step(seconds);
  draw();
}

void Walker::step(float seconds) {
  // The rest is capped at its full length, so a creature with rest 0 passes the next test at once.
  // The Mouse stands still until 3 seconds have added up.
  rested_ = std::min(rested_ + seconds, creature_->rest);
  if (rested_ < creature_->rest) return;

  const Spot goal = creature_->route[goal_];
  // Besides choosing the next spot, this protects the division below: past it, the goal is more
  // than one unit away, so the distance can't be zero.
  if (std::abs(along(*creature_, goal) - along(*creature_, position_)) <= nearEnough) {
    headForNextSpot();
    return;
  }
  const float distance = std::hypot(goal.x - position_.x, goal.y - position_.y);
  // The cap stops a long frame from overshooting. The Mouse, at 120 units a second, covers 60 in
  // half a second, about 0.1 of its 620 units; after ten seconds without an update it would land
  // exactly on the goal.
  const float share = std::min(1.0F, creature_->speed * seconds / distance);
  position_ = {std::lerp(position_.x, goal.x, share), std::lerp(position_.y, goal.y, share)};
}

void Walker::headForNextSpot() {
  // Only the ends change direction and start a rest; a spot in the middle is passed without a
  // pause. The Bat's goals run 1, 2, 1, 0 and then 1 again.
  if (goal_ == 0 || goal_ + 1 == creature_->route.size()) {
    returning_ = goal_ != 0;
    rested_ = 0;
  }
  goal_ = returning_ ? goal_ - 1 : goal_ + 1;
}

void Walker::draw() {
  const auto size = static_cast<float>(creature_->size);
  // Divides by the room that the sprite leaves free, so 1 puts its far edge on the meadow's edge.
  // The Dragon, 112 in size, at y 60 gets 60/468, about 0.13.
  sprite.at(position_.x / (meadowSize.x - size), position_.y / (meadowSize.y - size));
  sprite.mirrored(creature_->turns && returning_ != creature_->facesLeft);
}

bool someoneIsOut(const GameDate& g) {
  // False whenever the animation is switched off, whatever has been built.
  return g.Set2 &&
         std::ranges::any_of(creatures(), [&g](const Creature& creature) { return g.level(creature.home) > 0; });
}

Anime::Anime(const Links& links) : Controller(links) {
  for (std::size_t i = 0; i < creatureCount; ++i) walkers[i].become(creatures()[i]);
}

void Anime::update(float seconds) {
  AnimeDiv.setVisible(gameDate.Set2);
  // While switched off, no walker is updated, so each keeps its place until the animation is
  // turned on again.
  if (!gameDate.Set2) return;
  for (Walker& walker : walkers) walker.update(gameDate, seconds);
}

}  // namespace kelvoran
