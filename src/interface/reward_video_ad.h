#pragma once

#include <memory>

#include "core/controller.h"
#include "platform/adverts.h"
#include "platform/control.h"

namespace kelvoran {

/// The game's only contact with the advert service. Without the player's consent it asks nothing of it.
class RewardVideoAd : public Controller {
 public:
  explicit RewardVideoAd(const Links& links);

  void update(float seconds) override;

  void loadVideo();
  bool ADisLoad() const;
  void showVideo();

  Control& surface() { return service_->surface(); }

  /// The service's last event.
  Text MSG{"MSG"};

 private:
  void hear(AdvertEvent event);

  std::unique_ptr<Adverts> service_;
};

}  // namespace kelvoran
