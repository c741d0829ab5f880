/*
 * Builds the dialog that stores, previews and loads presets, and a second one that holds the
 * preview text. The text page and the page of local slots call the same three handlers of Presets,
 * and the integer passed tells them which is meant: asText or a slot number. Both pages stand in
 * one list, above the controls that name what is saved.
 */
#include "interface/setup.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& textPage(Stage& ui, Presets& presets) {
  constexpr int asText = Presets::asText;
  return presets.pages[0].LvSetMenuType.add({
      ui.button("OutLvSet(0)", "复制当前配置", [&presets] { presets.OutLvSet(asText); }),
      presets.LoadSet.setHint("在这里粘贴配置文本").lines(3),
      ui.grid(2,
              {
                  ui.button("ShowLv(0)", "预览", [&presets] { presets.ShowLv(asText); }),
                  ui.button("LoadLvSet(0)", "导入", [&presets] { presets.LoadLvSet(asText); }),
              }),
  });
}

Control& slotPage(Stage& ui, Presets& presets) {
  Control& page = presets.pages[1].LvSetMenuType;
  // Slots count from 1, so the first row is named "OutLvSet(1)" while the name with 0 belongs to
  // the text page. The actions copy slot, because the variable moves on at the foot of the loop
  // and ends with it.
  for (int slot = 1; Presets::Slot & buttons : presets.slots) {
    page.add(ui.row({
        ui.text(cat("配置", slot)).width(110),
        ui.button(cat("OutLvSet(", slot, ")"), "保存", [&presets, slot] { presets.OutLvSet(slot); }).stretch(),
        buttons.LvSetLocalLoad.setText("读取").stretch().onAction([&presets, slot] { presets.LoadLvSet(slot); }),
        buttons.LvSetLocalShow.setText("预览").stretch().onAction([&presets, slot] { presets.ShowLv(slot); }),
    }));
    ++slot;
  }
  return page;
}

}  // namespace

void layOutPresets(Stage& ui) {
  Presets& presets = ui.useSetup.presets;
  // The same index picks the button and is handed to LvSetType, so the button of pages[1] passes
  // 1.
  const auto selector = [&presets](int page, std::string_view label) -> Control& {
    return presets.pages.at(page).LvSetSelectType.setText(label).onAction(
        [&presets, page] { presets.LvSetType(page); });
  };
  ui.dialog(presets.LvSetMenu, {.title = "分配方案"},
            {
                ui.grid(2, {selector(0, "文本"), selector(1, "本地配置")}),
                ui.list({
                    textPage(ui, presets),
                    slotPage(ui, presets),
                    ui.heading("保存的内容"),
                    ui.grid(2,
                            {
                                presets.LvSet1.setText("政策"),
                                presets.LvSet2.setText("电能"),
                                presets.LvSet3Button.add(presets.LvSet3.setText("史诗")),
                                presets.LvSet4Button.add(presets.LvSet4.setText("四天王")),
                                presets.LvSetN.setText("备注"),
                            }),
                    presets.NoteSet.setHint("备注内容"),
                }),
            });
  ui.dialog(presets.ReadArea, {.title = "配置预览"}, {ui.list({ui.card({presets.ReadAreaTxt})})});
}

}  // namespace kelvoran
