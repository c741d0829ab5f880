#include "interface/net.h"
#include "interface/test_scroll.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {

void layOutNews(Stage& ui) {
  TestScroll& ticker = ui.useTestScroll;
  ui.header.add(ui.stack({
                             ticker.ScrollMSGTxt,
                             ticker.ScrollButton.look(Look::invisible).onAction([&ticker] { ticker.tapped(); }),
                         })
                    .stretch());

  Net& net = ui.useNet;
  ui.dialog(net.NewsWindow, {.title = "公告"},
            {
                ui.list({net.NewsTxt}).look(Look::card),
                ui.row({net.NowVer.look(Look::caption).stretch(), net.StartNetTime.look(Look::caption)}),
                ui.button("NoShow", "不再显示", [&net] { net.NoShow(); }),
            });
}

}  // namespace kelvoran
