#pragma once

#include <vector>

#include "core/buildings/catalogue.h"

namespace kelvoran {

// The catalogue's tables, by the age of the realm in which the buildings appear. Each has its help texts in the file of
// the same name under help/topics/buildings/.
std::vector<BuildingRow> villageBuildings();
std::vector<BuildingRow> townBuildings();
std::vector<BuildingRow> kingdomBuildings();
std::vector<BuildingRow> empireBuildings();
std::vector<BuildingRow> unlimitedBuildings();

}  // namespace kelvoran
