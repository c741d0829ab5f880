/*
 * Builds the settings dialog, the dialogs for saves, credits and deletion that open from it, and
 * the header button that leads to it. Save and Setup own the input fields and the confirmation
 * panels, while the stage owns most of the plain buttons. Overwriting, importing and deleting take
 * two steps: the first button runs a check, and the handler that acts is bound to the confirm
 * button of a separate box. Helpers return their panel so that an opener can show it.
 */
#include "core/save/save.h"
#include "interface/ad_buff.h"
#include "interface/bgm.h"
#include "interface/mase_story.h"
#include "interface/net.h"
#include "interface/setup.h"
#include "interface/teach.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

// Stage::dialog puts the confirm button at the foot of the box but adds no closing to it, so
// whether the box goes away after a tap is up to the button's own action.
void confirmation(Stage& ui, Control& panel, std::string_view title, std::string_view question, Control& confirm) {
  ui.dialog(panel, {.title = title, .size = DialogSize::small, .modal = true, .confirm = &confirm},
            {ui.text(question)});
}

Control& saveManagement(Stage& ui) {
  Save& save = ui.useSave;
  // Nothing in this function opens these two boxes. The file buttons below are bound to
  // SaveOutCheck and SaveInCheck, and SaveOut and SaveIn are reached only through the boxes.
  confirmation(ui, save.Out, "导出存档", "文件已存在，是否覆盖？",
               ui.button("SaveOut", "覆盖", [&save] { save.SaveOut(); }));
  confirmation(ui, save.In, "导入存档", "导入将覆盖当前存档，是否继续？",
               ui.button("SaveIn", "导入", [&save] { save.SaveIn(); }));

  // Folder and file name share this handler, so a change to either one runs WayChange.
  const Action wayChange = [&save] { save.WayChange(); };
  // The name must be set before the panel reaches opener, which reads it to name its button
  // "OpenSaveMenu".
  Control& menu = ui.panel().named("SaveMenu");
  // The hook at the end runs the same handler as the default path button, so the menu starts from
  // that path whenever it is shown.
  return ui
      .dialog(menu, {.title = "存档管理", .size = DialogSize::full},
              {ui.list({
                  ui.heading("存档文本"),
                  ui.button("OutPutSave", "复制存档文本", [&save] { save.OutPutSave(); }),
                  save.SaveTxt.setHint("在这里粘贴存档文本").lines(4),
                  ui.button("InPortSave", "导入粘贴的存档", [&save] { save.InPortSave(); }),

                  ui.heading("存档文件"),
                  ui.row({ui.text("文件夹").width(110), save.InputWay.stretch().onAction(wayChange)}),
                  ui.row({ui.text("文件名").width(110), save.InputName.stretch().onAction(wayChange)}),
                  save.WayMsg.look(Look::caption),
                  ui.grid(3,
                          {
                              ui.button("默认路径", "默认路径", [&save] { save.默认路径(); }),
                              ui.button("SaveOutCheck", "导出文件", [&save] { save.SaveOutCheck(); }),
                              ui.button("SaveInCheck", "导入文件", [&save] { save.SaveInCheck(); }),
                          }),

                  ui.heading("其他"),
                  ui.button("AboutSave", "关于存档", [&save] { save.AboutSave(); }),
                  ui.row({
                      ui.button("DeleteADFile", "删除广告下载的文件", [&save] { save.DeleteADFile(); }).stretch(),
                      ui.helpButton("删除广告文件help", [&save] { save.删除广告文件help(); }),
                  }),
              })})
      .onShow([&save] { save.默认路径(); });
}

Control& deletion(Stage& ui) {
  Setup& setup = ui.useSetup;
  // DeletSaveOK is bound to this box alone. The dialog below, which asks for the answer, has
  // DeletSaveQ as its confirm action.
  confirmation(ui, setup.Delete2, "最后确认", "所有周目的进度、成就和设置都将永久删除，无法恢复。",
               ui.button("DeletSaveOK", "删除存档", [&setup] { setup.DeletSaveOK(); }));
  Control& check = ui.button("DeletSaveQ", "确定", [&setup] { setup.DeletSaveQ(); });
  return ui.dialog(ui.panel().named("Delete1"), {.title = "删除存档", .size = DialogSize::small, .confirm = &check},
                   {
                       ui.text("为防止误删，请输入验证问题的答案。答案写在「存档管理」的「关于存档」里。"),
                       setup.Q1.setHint("答案"),
                       setup.SaveWay.look(Look::caption),
                   });
}

Control& staffList(Stage& ui) {
  return ui.dialog(
      ui.useSetup.StaffList, {.title = "制作名单", .size = DialogSize::small},
      {ui.card({
          ui.text(
              "策划　魔王（挂名）\n程序　转生的史莱姆\n美术　哥布林涂鸦小队\n音乐　蝙蝠合唱团\n测试　被反复猎杀的勇者\n特别感谢　正在挂机的你"),
      })});
}

}  // namespace

void layOutSettings(Stage& ui) {
  Setup& setup = ui.useSetup;
  Control& switches = ui.panel();
  // The loop variable must be a reference, because the action keeps it: a copy would be gone after
  // the loop. For the same reason setup.switches must not move its elements once this has run.
  for (Setup::Switch& setting : setup.switches) {
    switches.add(setting.toggle.setText(setting.label).onAction([&setup, &setting] { setup.store(setting); }));
  }
  // This toggle stands outside the loop because it runs SplitScreen instead of store.
  switches.add(setup.Toggle10.setText("分屏：缩小资源区域").alsoNamed("SplitScreen").onAction([&setup] {
    setup.SplitScreen();
  }));

  // The helpers called in the argument list run before this dialog is built, so their dialogs join
  // the stage first. That does not put them behind it for good, as a layer is raised when it is
  // shown.
  ui.dialog(
        setup.SetupMenu, {.title = "设置", .size = DialogSize::full},
        {ui.list({
            switches,
            ui.row({ui.text("资源名称").width(140), setup.Dropdown10.stretch().onAction([&setup] { setup.Set10(); })}),
            ui.row(
                {ui.text("音乐音量").width(140), ui.useBGM.Vol.stretch().onAction([&ui] { ui.useBGM.SetVolume(); })}),
            ui.grid(2,
                    {
                        ui.opener("帮助", ui.useTeach.TeachList),
                        ui.opener("存档管理", saveManagement(ui)).alsoNamed("存档管理"),
                        ui.button("DoShowNews", "公告", [&ui] { ui.useNet.DoShowNews(); }),
                        ui.opener("广告授权", ui.useADbuff.ADAllowMenu),
                        ui.opener("魔生重开", ui.useMaseStory.MainWindow),
                        ui.opener("制作名单", staffList(ui)).named("Staff"),
                        ui.opener("删除存档", deletion(ui)),
                        ui.button("OnCloseGame", "退出游戏", [&setup] { setup.OnCloseGame(); }),
                    }),
        })})
      .onShow([&setup] { setup.SetCheck(); });

  // The button only shows the menu. SetCheck hangs on the menu's own hook, so it also runs when
  // the menu is shown in another way.
  ui.header.add(ui.opener("⚙", setup.SetupMenu).alsoNamed("设置").look(Look::quiet).size(touchSize, touchSize));
}

}  // namespace kelvoran
