#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kelvoran {

struct GameDate;

struct Wish {
  using Condition = std::function<bool(const GameDate&)>;

  struct Effect {
    /// There is something left to grant.
    Condition possible = {};
    std::function<void(GameDate&)> apply = {};
  };

  /// What a wish sets off outside the record.
  enum class Sequel : std::uint8_t { none, achievement, hunt, uninstall };

  std::string_view name;
  /// Keeps it off the menu, but is not asked again when it is made.
  Condition offeredOnce = {};
  Condition needs = {};
  Effect effect = {};
  /// It makes the next balls harder to find.
  bool counted = true;
  Sequel sequel = Sequel::none;
  /// Follows the dragon's usual farewell.
  std::string_view outcome = {};
  /// Said in place of that farewell.
  std::string_view speech = {};
  /// A wish that can explain why it is refused is always on the menu.
  std::string_view refusal = {};
};

/// The wishes of the dragon that answers to this kind of ball, in the order of its menu.
std::span<const Wish> wishesOf(int kind);

bool isOffered(const GameDate& g, const Wish& wish);
bool canGrant(const GameDate& g, const Wish& wish);
/// Applies and counts it. The balls are the caller's to take.
void grant(GameDate& g, const Wish& wish);
std::string farewellOf(const Wish& wish);

}  // namespace kelvoran
