#pragma once

#include <cstdint>

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// The two rewards that share one panel and one daily allowance: the boost 资本主义之力, and the extra that comes with
/// hunting the wandering hero. Either can be had with an advert or without.
class ADbuff : public Controller {
 public:
  explicit ADbuff(const Links& links);

  void begin() override;
  void update(float seconds) override;

  /// Offers the boost.
  void use资本主义之力();
  /// Kills the hero for his souls, and offers the extra.
  void ClickKillHero();
  /// Credits the reward on offer after an advert.
  void GetAdReward();
  /// Credits it without one.
  void GetAdRewardVIP();
  /// Clears away what an advert has left, when the app is back from the background.
  void 广告结束UI操作();

  /// The hunt's advert switch.
  void ADSet();
  /// The player has chosen what the hunt's extra is.
  void Set3();
  void ADUseAllow();
  void ADUseNOAllow();

  /// An advert has paid since the app was last in the background.
  bool ADend = false;

  Image HeroIcon{"HeroIcon"};

  Panel ADpanel{"ADpanel"};
  Text MSGKill{"MSGKill"};
  Text ADCDTxt{"ADCDTxt"};
  Row CatchHeroGrid{"CatchHeroGrid"};
  Toggle CatchHeroToggle{"CatchHeroToggle"};
  Panel ADGroup{"ADGroup"};
  Button ADOK{"ADOK"};
  Button ADOK_Over30{"ADOK_Over30"};
  Button NOAD{"NOAD"};

  /// The dialog that asks for consent to adverts.
  Panel ADAllowMenu{"ADAllowMenu"};
  /// Draws nothing: it marks that consent has been given since the scene began.
  Panel ADStart{"ADStart"};

 private:
  enum class Reward : std::uint8_t { boost, heroExtra };

  /// Whether adverts can be used now; if not, the player is asked or told.
  bool advertsUsable();
  void openPanel(Reward reward);
  void offerHeroExtra();
  void ADF5(float seconds);
  void CheckHero1s(float seconds);
  void CheckHero();

  Reward ADType = Reward::boost;
  /// Seconds since the open panel last looked for a loaded advert.
  float ADTime = 0;
  /// Seconds since the hero was last looked for.
  float HeroCheckTime = 0;
  /// Seconds, outside his cooldown, since the hero last appeared or an advert was requested for him.
  float heroWait_ = 0;
};

}  // namespace kelvoran
