/*
 * Keeps two tables over the same resources, one of names to show and one of keys, and answers
 * lookups in either by binary search. Lists of resources come from the first table, so its rows
 * must ascend and end with chakra.
 */
#include "core/state/resource.h"

#include "core/state/name_table.h"

namespace kelvoran {
namespace {

// Rows read left to right, then down; mana is 1 and chakra 21.
constexpr auto names = nameTable<Resource>({
    {mana, "魔力"},     {power, "战力"},       {food, "食物"},           {wood, "木材"},   {stone, "石材"},
    {science, "科学"},  {iron, "铁"},          {gold, "黄金"},           {masi, "魔石"},   {culture, "文化"},
    {kr, "氪金"},       {soul, "灵魂"},        {productivity, "生产力"}, {faith, "信仰"},  {crystal, "魔水晶"},
    {carbon, "碳素"},   {radiation, "放射素"}, {honor, "荣誉"},          {photon, "光子"}, {philosophy, "哲学"},
    {chakra, "查克拉"},
});

// A new resource needs a row here too, or its key comes back empty although it is listed and
// named.
constexpr auto keys = nameTable<Resource>({
    {mana, "mana"},
    {power, "power"},
    {food, "food"},
    {wood, "wood"},
    {stone, "stone"},
    {science, "science"},
    {iron, "iron"},
    {gold, "gold"},
    {masi, "masi"},
    {culture, "culture"},
    {kr, "kr"},
    {soul, "soul"},
    {productivity, "productivity"},
    {faith, "faith"},
    {crystal, "crystal"},
    {carbon, "carbon"},
    {radiation, "radiation"},
    {honor, "honor"},
    {photon, "photon"},
    {philosophy, "philosophy"},
    {chakra, "chakra"},
});

}  // namespace

template <>
std::span<const Resource> all<Resource>() {
  return names.items;
}

// Cuts off the last item by position: 21 rows leave the first 20. A resource added after chakra
// would be dropped in its place, so chakra has to stay last.
std::span<const Resource> ordinaryResources() { return all<Resource>().first(names.items.size() - 1); }

std::string_view nameOf(Resource resource) { return names.nameOf(resource); }

std::string_view keyOf(Resource resource) { return keys.nameOf(resource); }

}  // namespace kelvoran
