#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/economy/levels.h"

namespace kelvoran {

/// A few of the resources: `{mana, science}`.
class ResourceSet {
 public:
  class Iterator {
   public:
    constexpr explicit Iterator(std::uint32_t rest) : rest_(rest) {}
    constexpr Resource operator*() const { return static_cast<Resource>(std::countr_zero(rest_)); }
    constexpr void operator++() { rest_ &= rest_ - 1; }
    bool operator==(const Iterator&) const = default;

   private:
    std::uint32_t rest_;
  };

  constexpr ResourceSet(std::initializer_list<Resource> resources) {
    for (const Resource resource : resources) members_ |= 1U << number(resource);
  }

  constexpr Iterator begin() const { return Iterator(members_); }
  static constexpr Iterator end() { return Iterator(0); }

 private:
  std::uint32_t members_ = 0;
};

/// The seventeen that every production tick makes.
inline constexpr ResourceSet basicResources{mana,    power, food, wood,         stone, science, iron,   gold,     masi,
                                            culture, kr,    soul, productivity, faith, crystal, carbon, radiation};
/// The four that are made only once chakra is known.
inline constexpr ResourceSet lateResources{honor, photon, philosophy, chakra};

/// A regular rule: every `per` levels of `source` give `each` to some resources, once the research `with` is done.
template <class Item>
struct Grant {
  Item source;
  ResourceSet to;
  int each = 1;
  int per = 1;
  std::optional<Tech> with = {};
};

/// An amount of each resource, as the rules add it up.
class Amounts {
 public:
  Wide& operator[](Resource resource) { return amounts_[resource]; }
  Wide operator[](Resource resource) const { return amounts_[resource]; }

  void add(ResourceSet resources, Wide amount) {
    for (const Resource resource : resources) amounts_[resource] += amount;
  }

  /// Adds a table of grants, where `count` tells how many levels of a source there are.
  template <class Item, std::size_t rows>
  void add(const GameDate& g, const Grant<Item> (&grants)[rows], Wide (*count)(const GameDate&, Item)) {
    for (const Grant<Item>& grant : grants) {
      if (!grant.with || g.done(*grant.with)) add(grant.to, count(g, grant.source) / grant.per * grant.each);
    }
  }

 private:
  PerResource<Wide> amounts_;
};

}  // namespace kelvoran
