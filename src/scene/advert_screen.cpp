/*
 * Lays out the advert controls: the notices, the reward dialog, the consent dialog and the surface
 * that plays the video. The handlers only pass taps on to `ADbuff` and `RewardVideoAd`, which hold
 * the state and decide what follows.
 */
#include "interface/ad_buff.h"
#include "interface/reward_video_ad.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

void layOutRewardPanel(Stage& ui) {
  ADbuff& ads = ui.useADbuff;
  RewardVideoAd& agent = ui.useRewardVideoAd;
  // Shared by the two buttons that give the reward without a video. The capture refers to the
  // `ADbuff` itself, not to the local name, so it stays valid after this function returns, as long
  // as that object lives.
  const auto takeReward = [&ads] { ads.GetAdRewardVIP(); };
  ads.CatchHeroToggle.alsoNamed("Toggle3").alsoNamed("Set3").setText("额外效果改为史诗进度").stretch().onAction([&ads] {
    ads.Set3();
  });
  ui.dialog(ads.ADpanel, {.title = "额外奖励", .size = DialogSize::small},
            {
                ui.card({ads.MSGKill.fontSize(22)}),
                ads.CatchHeroGrid.add(ads.CatchHeroToggle),
                ads.ADCDTxt.align(Align::centre),
                ads.ADGroup.add({
                    agent.MSG.look(Look::caption).align(Align::centre),
                    ads.ADOK.alsoNamed("showVideo").setText("观看广告").look(Look::primary).onAction([&agent] {
                      // Only starts the video; no reward is claimed in this handler.
                      agent.showVideo();
                    }),
                    ads.ADOK_Over30.setText("直接发动").look(Look::primary).onAction(takeReward),
                }),
                ads.NOAD.alsoNamed("GetAdRewardVIP").setText("不看广告，直接领取").onAction(takeReward),
            })
      .width(560);
}

// Both answers go to `ADbuff`, and neither handler here closes the dialog itself.
void layOutConsent(Stage& ui) {
  ADbuff& ads = ui.useADbuff;
  ui.dialog(ads.ADAllowMenu, {.title = "广告功能", .size = DialogSize::small},
            {
                ui.card({ui.text("资本主义之力和猎杀勇者的额外效果可以通过观看广告获得。\n"
                                 "加载广告时不会发送任何关于你的信息。\n\n是否同意使用广告功能？")}),
                ui.row({
                    ui.button("ADUseNOAllow", "不同意", [&ads] { ads.ADUseNOAllow(); }).stretch(),
                    ui.button("ADUseAllow", "同意", [&ads] { ads.ADUseAllow(); }).look(Look::primary).stretch(),
                }),
            });
}

}  // namespace

void layOutAdverts(Stage& ui) {
  ADbuff& ads = ui.useADbuff;
  // The hero takes a tap, so it stands clear of every card and notice beside it, in front of the meadow.
  ui.notices.add({
      ads.ADStart.at(0, 0),
      ads.HeroIcon.alsoNamed("ClickKillHero")
          .setPicture("hero")
          .size(120, 120)
          .at(1, 0.5F)
          .keepsClear()
          .onAction([&ads] { ads.ClickKillHero(); }),
  });
  layOutRewardPanel(ui);
  layOutConsent(ui);
  // The surface is raised each time it shows, not once at layout, so it also covers a dialog that
  // was opened later.
  Control& advert = ui.useRewardVideoAd.surface();
  // Over the box that offered it.
  ui.boxes.add(advert.onShow([&advert] { advert.raise(); }));
}

}  // namespace kelvoran
