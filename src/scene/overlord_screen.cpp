#include <utility>

#include "core/economy/dragon_balls.h"
#include "core/main_controller.h"
#include "governance/miracle.h"
#include "help/help.h"
#include "realm/facilities.h"
#include "realm/overlord.h"
#include "realm/wishes.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& dispatch(Overlord& overlord, Control& button, Action handler) {
  return button.onAction([&overlord, handler = std::move(handler)] { overlord.SwitchOverlord(handler); });
}

Control& facilityRow(Stage& ui, Facility facility) {
  Overlord& overlord = ui.useOverlord;
  Control& button = overlord.facilities[facility].button;
  dispatch(overlord, button, [&overlord, facility] { overlord.levelUp(facility); });
  Control& help = ui.helpButton(cat(titleOf(facility), "help"));
  if (titleOf(facility) != nameOf(facility)) help.alsoNamed(cat(nameOf(facility), "help"));
  return ui.itemRow(button, {help});
}

/// The count and the summons take turns in one row.
Control& dragonBallRow(Stage& ui) {
  Overlord& overlord = ui.useOverlord;
  Control& count = overlord.bottonOverlord3A.add({overlord.DBName1.stretch(), overlord.levelOverlord3}).stretch();
  Control& summons = overlord.bottonOverlord3B.add(overlord.DBName2.stretch()).setScheme(Scheme::yellow).stretch();
  dispatch(overlord, count, [&overlord] { overlord.龙珠(); });
  dispatch(overlord, summons, [&overlord] { overlord.召唤神龙(); });
  Control& row = ui.row({count, summons, ui.helpButton("龙珠help")}).hide();
  for (Control* button : {&count, &summons}) button->onShow([&row] { row.show(); });
  return row;
}

void wishMenu(Stage& ui, Dragon& dragon, std::string_view title) {
  Control& list = ui.list({ui.caption("说出你的愿望吧，不管是什么愿望，都只能实现一个")});
  for (Dragon::Choice& choice : dragon.choices) {
    dispatch(ui.useOverlord, choice.button, [&dragon, &choice] { dragon.hear(choice.wish); });
    list.add(ui.itemRow(choice.button, {ui.helpButton(cat(choice.wish.name, "help"))}));
  }
  ui.dialog(dragon.menu, {.title = title}, {list});
}

Control& wishIndex(Stage& ui, int kind) {
  Control& grid = ui.grid(2);
  for (const Wish& wish : wishesOf(kind)) {
    const std::string topic = cat(wish.name, "help");
    grid.add(ui.button(cat("SwitchHelp(", topic, ")"), wish.name, [&ui, topic] { ui.useHelp.SwitchHelp(topic); }));
  }
  return grid;
}

void uninstallWizard(Stage& ui) {
  Uninstaller& wizard = ui.useOverlord.uninstaller;
  const auto onward = [&ui, &wizard](int step, std::string_view label, void (Uninstaller::*handler)()) -> Control& {
    return ui.button(cat("卸载魔王安全卫士(", step, ")"), label, [&wizard, handler] { (wizard.*handler)(); })
        .look(Look::quiet);
  };
  wizard.pleaPage.add({
      ui.card(
          {ui.heading("真的要离开我吗？"),
           ui.text("卫士已默默为您拦截了0名勇者。卸载之后，魔王城将暴露在<color='red'>极度流畅</color>的危险之中。")}),
      ui.button("Do安装最新版本", "再给一次机会，升级到最新版", [&wizard] { wizard.Do安装最新版本(); })
          .look(Look::primary),
      onward(1, "狠心卸载", &Uninstaller::dismissPlea),
  });
  wizard.reasonPage.add({
      ui.text("请告诉我们卸载的理由，不少于50字"),
      wizard.SaferInput.lines(4).setHint("您的每一条意见，我们都会妥善删除"),
      onward(2, "提交理由", &Uninstaller::submitReason),
  });
  wizard.optionsPage.add({
      ui.text("请仔细确认卸载选项"),
      wizard.keepProtection.setText("保留安全防护（推荐）"),
      wizard.keepWallpaper.setText("不要不保留卫士精选壁纸"),
      wizard.declineLatest.setText("不安装最新版本"),
      onward(3, "继续卸载", &Uninstaller::submitOptions),
  });
  wizard.lastPage.add({
      ui.text("卸载即将完成，期待与您马上重逢"),
      wizard.praiseSuite.setText("向四天王推荐魔王安全卫士"),
      wizard.installLatest.setText("安装最新版本"),
      onward(4, "完成", &Uninstaller::finish),
  });
  ui.dialog(wizard.window,
            {.title = "卸载魔王安全卫士", .closeName = "Do取消卸载", .onClose = [&wizard] { wizard.Do取消卸载(); }},
            {ui.list({wizard.pleaPage, wizard.reasonPage, wizard.optionsPage, wizard.lastPage})});
}

}  // namespace

void layOutOverlord(Stage& ui) {
  Overlord& overlord = ui.useOverlord;
  overlord.MiracleNumOn.setText("素材一览").alsoNamed("SetMiracle").onAction([&overlord] { overlord.SetMiracle(); });
  Control& list = ui.list({ui.row({ui.spacer(), overlord.MiracleNumOn})});
  for (const Facility facility : all<Facility>()) {
    list.add(facilityRow(ui, facility));
    if (facility != Facility::四天王) continue;
    list.add({
        ui.itemRow(overlord.SitennouGrow.setText("四天王训练"), {ui.helpButton("四天王说明help")}),
        dragonBallRow(ui),
    });
  }
  dispatch(overlord, overlord.buttonSafer, [&ui] { ui.useHelp.SwitchHelp("魔王安全卫士help"); });
  overlord.buttonAIcore.add(overlord.AIcoreTxt).onAction([&ui] { ui.useHelp.SwitchHelp("AI核心help"); });
  list.add({
      ui.itemRow(overlord.buttonSafer.setText("魔王安全卫士").align(Align::left), {ui.helpButton("魔王安全卫士help")}),
      ui.itemRow(overlord.buttonAIcore.setText("AI核心"), {ui.helpButton("AI核心help")}),
  });
  ui.tab(ui.useMain.OverlordSelect, overlord.OverlordMenu, {list}).onShow([&overlord] { overlord.OverlordCheck(); });
  ui.useMiracle.overlayLayer.shownWith(overlord.OverlordMenu);

  wishMenu(ui, overlord.earthDragon, "神龙");
  wishMenu(ui, overlord.namekDragon, "纳美克星神龙");
  ui.dialog(ui.useHelp.DBList, {.title = "愿望列表"},
            {ui.list({ui.heading("地球神龙"), wishIndex(ui, earthBalls),
                      ui.row({ui.heading("纳美克星神龙").stretch(), ui.helpButton("纳美克星龙珠help")}),
                      wishIndex(ui, namekBalls)})});
  uninstallWizard(ui);
}

}  // namespace kelvoran
