/*
 * Passes requests for a video to the advert service and turns the service's events into a status
 * line, log entries and the reward. Loading, asking whether a video is ready and showing one all
 * depend on gameDate.ADAllow. Events come back through hear, which the constructor hands to the
 * service as a callback.
 */
#include "interface/reward_video_ad.h"

#include "core/state/game_date.h"
#include "interface/ad_buff.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "settings.h"

namespace kelvoran {
namespace {

constexpr std::string_view PlacementId = settings::advertPlacement;

std::string_view statusOf(AdvertEvent event) {
  switch (event) {
    case AdvertEvent::loaded: return "加载成功";
    case AdvertEvent::loadFailed: return "加载失败";
    case AdvertEvent::started: return "开始播放";
    case AdvertEvent::ended: return "播放结束";
    case AdvertEvent::playFailed: return "播放失败";
    case AdvertEvent::clicked: return "广告被点击";
    case AdvertEvent::rewarded: return "播放成功 获得奖励";
    case AdvertEvent::closed: return "广告关闭";
  }
  return {};
}

}  // namespace

// The callback holds this and writes to MSG. MSG is declared before service_, so it is built
// earlier and destroyed later than the service.
RewardVideoAd::RewardVideoAd(const Links& links)
    : Controller(links),
      service_(houseAdverts({.appId = settings::advertAppId, .appKey = settings::advertAppKey},
                            [this](AdvertEvent event) { hear(event); })) {}

void RewardVideoAd::update(float seconds) { service_->update(seconds); }

void RewardVideoAd::loadVideo() {
  // Loads nothing while a video is already waiting.
  if (gameDate.ADAllow && !ADisLoad()) service_->load(PlacementId);
}

bool RewardVideoAd::ADisLoad() const { return gameDate.ADAllow && service_->ready(PlacementId); }

void RewardVideoAd::showVideo() {
  if (!gameDate.ADAllow) return;
  platform.device.log("Showing video");
  service_->show(PlacementId);
}

void RewardVideoAd::hear(AdvertEvent event) {
  MSG.setText(statusOf(event));
  if (event == AdvertEvent::loaded) platform.device.log(cat("Video loaded: ", PlacementId));
  if (event == AdvertEvent::clicked) platform.device.log(cat("Video clicked: ", PlacementId));
  // Only this event pays out; a video that has ended or been closed gives nothing by itself.
  if (event == AdvertEvent::rewarded) useADbuff.GetAdReward();
}

}  // namespace kelvoran
