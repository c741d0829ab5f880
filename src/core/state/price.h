#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <variant>

#include "core/state/game_date.h"

namespace kelvoran {

/// Anything that a price can ask for.
using Currency = std::variant<Resource, Material, EpicLine>;

int held(const GameDate& g, Currency currency);
int& held(GameDate& g, Currency currency);
std::string_view nameOf(Currency currency);

struct Cost {
  Currency currency;
  int amount = 0;
};

/// A few amounts, all asked at once: `{{mana, 300}, {Material::水晶球, 2}}`.
class Price {
 public:
  constexpr Price() = default;
  constexpr Price(std::initializer_list<Cost> costs) {
    for (const Cost& cost : costs) add(cost);
  }

  constexpr void add(const Cost& cost) { costs_.at(size_++) = cost; }
  constexpr const Cost* begin() const { return costs_.data(); }
  constexpr const Cost* end() const { return costs_.data() + size_; }
  constexpr bool empty() const { return size_ == 0; }

  /// 0 for a currency that is not asked for.
  int amountOf(Currency currency) const;

 private:
  std::array<Cost, 8> costs_{};
  std::size_t size_ = 0;
};

bool affordable(const GameDate& g, const Price& price);

/// Takes the whole price, or nothing when any amount is short.
bool pay(GameDate& g, const Price& price);

/// Some resource's storage can never hold its amount.
bool beyondStorage(const Price& price, const PerResource<int>& caps);

}  // namespace kelvoran
