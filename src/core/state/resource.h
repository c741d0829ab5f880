#pragma once

#include <span>
#include <string_view>

#include "core/state/enum_array.h"

namespace kelvoran {

enum class Resource {
  mana = 1,
  power,
  food,
  wood,
  stone,
  science,
  iron,
  gold,
  masi,
  culture,
  kr,
  soul,
  productivity,
  faith,
  crystal,
  carbon,
  radiation,
  honor,
  photon,
  philosophy,
  chakra,
};
using enum Resource;

template <class T>
using PerResource = EnumArray<Resource, T, number(chakra), number(mana)>;

template <>
std::span<const Resource> all<Resource>();

/// The twenty resources of a round: all but chakra, which has rules of its own.
std::span<const Resource> ordinaryResources();

/// What the player reads: 魔力.
std::string_view nameOf(Resource resource);

/// What a save calls it: "mana".
std::string_view keyOf(Resource resource);

}  // namespace kelvoran
