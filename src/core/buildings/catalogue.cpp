/*
 * Joins the five building tables once, on first use, into one list in screen order, and finds a
 * row by its id through an index of pointers into that list.
 */
#include "core/buildings/catalogue.h"

#include <algorithm>
#include <iterator>

#include "core/buildings/tables/tables.h"

namespace kelvoran {

std::span<const BuildingRow> buildingRows() {
  static const auto rows = [] {
    std::vector<BuildingRow> joined;
    for (const auto table : {villageBuildings, townBuildings, kingdomBuildings, empireBuildings, unlimitedBuildings}) {
      std::ranges::move(table(), std::back_inserter(joined));
    }
    return joined;
  }();
  return rows;
}

const BuildingRow& rowOf(Building building) {
  static const auto index = [] {
    // The pointers hold because the joined list is static and const.
    EnumArray<Building, const BuildingRow*, number(Building::怪人开发部) + 1> rows;
    for (const BuildingRow& row : buildingRows()) rows[row.id] = &row;
    return rows;
  }();
  return *index[building];
}

}  // namespace kelvoran
