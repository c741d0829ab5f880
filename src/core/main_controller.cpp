#include "core/main_controller.h"

#include "core/buildings/buildings.h"
#include "core/state/game_date.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace kelvoran {
namespace {

void setUp(Counter& counter, std::string_view key, std::string_view label) {
  counter.Grid.named(cat(key, "Grid")).hide();
  counter.Num.named(cat(key, "Num"));
  counter.NumPlus.named(cat(key, "NumPlus"));
  counter.label.setText(label);
  counter.icon.hide();
}

}  // namespace

Main::Main(const Links& links) : Controller(links) {
  for (const Resource resource : all<Resource>()) setUp(counters[resource], keyOf(resource), nameOf(resource));
  setUp(ElectricPower, "ElectricPower", "电力");
  setUp(Calculate, "Calculate", "演算力");
  setUp(CapitalismPower, "CapitalismPower", "加速");
  for (const Resource resource : {mana, power, food}) counters[resource].Grid.show();
}

void Main::start() {
  ScreenSleep();
  SaveCheck();
}

void Main::update(float seconds) {
  SaveCheck();
  LvUpTime += seconds;
}

void Main::resume() {}

void Main::NewGame() { closeStartPanel(); }

void Main::ContinueGame() { closeStartPanel(); }

void Main::ScreenSleep() { platform.device.keepScreenAwake(gameDate.Set11); }

void Main::tick() {}

void Main::refresh() { useBuildings.BuildCheck(); }

void Main::LvUpAnime(const Control& target) {
  if (!Leave && target.shown()) LvUpImage.hide().placeOver(target).show();
}

bool Main::automationAllowed() const { return LvUpTime >= 5 && gameDate.timebug == 0; }

void Main::SaveCheck() {
  if (!StartPanel.visible()) return;
  const bool saved = false;
  buttonContinue.setVisible(saved);
  buttonNewGame.setVisible(!saved);
  SaveMSG.setText(saved ? "没有新游戏按钮不是BUG，是怕你误点" : "");
}

void Main::closeStartPanel() {
  StartPanel.hide();
  onBegin();
}

}  // namespace kelvoran
