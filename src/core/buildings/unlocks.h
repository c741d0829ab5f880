#pragma once

namespace kelvoran {

class Main;
struct GameDate;

/// Shows the resource counters and the tabs that the realm has earned. Only the boost's counter is ever hidden again.
void showUnlocks(const GameDate& g, Main& main);

}  // namespace kelvoran
