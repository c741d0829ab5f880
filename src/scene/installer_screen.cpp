/*
 * Lays out three dialogs that belong to Help: the terms, the bundled installation and a mock
 * advert. Agreeing to the terms goes through SwitchScience with their tech, while the bundle
 * answers through its close handler. The advert gets no handler here.
 */
#include "help/help.h"
#include "research/catalogue.h"
#include "research/science.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr std::string_view userTerms =
    "欢迎使用魔王军的各项服务。请在同意前仔细阅读本条款，虽然我们知道你不会读。\n\n"
    "第一条　本条款所称“用户”，包括魔族、亡灵、史莱姆，以及尚未察觉自己已是用户的人类。\n\n"
    "第二条　用户的灵魂归用户所有，魔王军仅享有永久、免费、不可撤销的使用权。\n\n"
    "第三条　为改善服务，我们可能收集你的真名、弱点属性与宝箱的位置。\n\n"
    "第四条　因勇者来袭、次元裂缝或魔王午睡造成的损失，均属不可抗力。\n\n"
    "第五条　用户死亡不影响本条款的效力，转生后自动续约。\n\n"
    "第六条　如有争议，双方应先讲道理；讲不通的，以武力攻击为准。\n\n"
    "第七条　本条款可随时修改，最终解释权归魔王所有。";

void termsDialog(Stage& ui) {
  Help& help = ui.useHelp;
  help.SN141OK.setText("确定").look(Look::primary).width(160).onAction([&ui] {
    ui.useScience.SwitchScience(Tech::用户条款);
  });
  // The terms scroll in their list, while the price, the tick and the button stay in sight below.
  // The price is read from the tech's own row, so the caption follows that table.
  ui.dialog(help.SN141, {.title = "用户条款"},
            {
                ui.list({ui.card({ui.text(userTerms)})}),
                ui.caption(cat("花费", ShowNum(rowOf(Tech::用户条款).price.amountOf(culture)), "文化开发")),
                ui.row({help.SN141T.setText("我已阅读并同意用户条款").stretch(), help.SN141OK}),
            });
}

void bundleDialog(Stage& ui) {
  Help& help = ui.useHelp;
  // There is no confirming button: closing the dialog is what calls Do捆绑安装关闭. The toggle is a
  // member of Help, so its state is within reach of that method.
  ui.dialog(help.SaferPanel,
            {.title = "捆绑安装", .closeName = "Do捆绑安装关闭", .onClose = [&help] { help.Do捆绑安装关闭(); }},
            {
                ui.list({ui.card({
                    ui.text(cat("花费", ShowNum(rowOf(Tech::捆绑安装).price.amountOf(culture)),
                                "文化开发，只要安装一个软件，就能得到它的全家")),
                    ui.heading("装机必备 · 魔王安全卫士"),
                    ui.text("720项全面保护，一键查杀勇者，开机速度击败全魔界1%的魔王。\n永久免费，请神容易。"),
                })}),
                help.SaferToggle.setText("同时安装魔王安全卫士（推荐）"),
            });
}

void mockAdvert(Stage& ui) {
  // Placed at the middle of the bottom edge, by the same fractions that the help panel uses.
  ui.dialog(ui.useHelp.NetGame, {.title = "魔王传说 · 今日开服", .size = DialogSize::small},
            {ui.card({ui.row({
                ui.image("creatures/dragon").size(120, 120),
                ui.text("开局一只史莱姆，进化全靠吞！\n登录就送<color='red'>SSR</color>，首充六氪金，勇者见了绕着走")
                    .stretch(),
            })})})
      .at(0.5F, 1);
}

}  // namespace

void layOutInstallers(Stage& ui) {
  termsDialog(ui);
  bundleDialog(ui);
  mockAdvert(ui);
}

}  // namespace kelvoran
