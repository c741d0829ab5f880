#include "core/main_controller.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {

void layOutProduction(Stage& ui) { ui.tab(ui.useMain.MainSelect, ui.useMain.MainMenu, {ui.list()}); }

}  // namespace kelvoran
