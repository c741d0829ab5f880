/*
 * Joins the settings window to the saved game: SetCheck copies the stored settings into the
 * controls, while store and Set10 copy a changed control back. It also handles the split screen,
 * deleting the save and quitting. Deletion takes two steps, a right answer and then a
 * confirmation.
 */
#include "interface/setup.h"

#include "core/main_controller.h"
#include "core/save/save.h"
#include "core/screen_size.h"
#include "help/help.h"
#include "platform/device.h"
#include "platform/markup.h"
#include "platform/platform.h"
#include "settings.h"

namespace kelvoran {

// Each row binds a label and a toggle to the GameDate field it edits, so SetCheck and store need
// no case for any single setting.
Setup::Setup(const Links& links)
    : Controller(links),
      presets(links),
      switches{{
          {"点击资源区域也能积蓄力量", &GameDate::Set1, Toggle("Toggle1")},
          {"显示魔物动画", &GameDate::Set2, Toggle("Toggle2")},
          {"资源不足时只显示标记", &GameDate::Set7, Toggle("Toggle7")},
          {"保持屏幕常亮", &GameDate::Set11, Toggle("Toggle11")},
          {"产量为负时提醒", &GameDate::Set13, Toggle("Toggle13")},
          {"显示说明插图", &GameDate::Set14, Toggle("Toggle14")},
      }} {
  Dropdown10.setOptions({"交替", "文字", "图标"});
}

void Setup::SetCheck() {
  for (Switch& setting : switches) setting.toggle.setOn(gameDate.*setting.field);
  // A stored value outside the three options is pulled to the nearest, so 7 selects the last.
  Dropdown10.setValue(static_cast<float>(std::clamp(gameDate.Set10, 0, 2)));
  useMain.ScreenSleep();
  AboutSave();
}

void Setup::store(const Switch& setting) {
  gameDate.*setting.field = setting.toggle.isOn();
  useMain.ScreenSleep();
  // Takes down a reminder that may be on screen at the moment it is switched off.
  if (!gameDate.Set13) useMain.production.NegativeRemind.hide();
}

void Setup::Set10() { gameDate.Set10 = static_cast<int>(Dropdown10.value()); }

void Setup::SplitScreen() {
  SplitScreenOn = !SplitScreenOn;
  Toggle10.setOn(SplitScreenOn);
  useMain.STop.height(SplitScreenOn ? splitUpperHalfHeight : upperHalfHeight);
}

void Setup::DeletSaveQ() {
  // The answer must match exactly; a wrong one leaves Delete2 closed.
  if (Q1.text() == settings::deleteAnswer) {
    Delete2.show();
  } else {
    useHelp.GetHelp("回答错误");
  }
}

void Setup::DeletSaveOK() {
  Delete2.hide();
  useSave.deleteGame();
}

void Setup::OnCloseGame() {
  if (useMain.mayQuit()) platform.device.quit();
}

void Setup::AboutSave() { SaveWay.write("存档路径：\n", literal(useSave.folder.currentFile().string())); }

}  // namespace kelvoran
