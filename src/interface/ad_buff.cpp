/*
 * Runs the panel that offers the boost or the hero's extra, and decides when the hero appears.
 * Clicking the boost or the hero fills the panel's controls, and `openPanel` notes in `ADType`
 * which reward is on offer; `GetAdReward` or `GetAdRewardVIP` later pays whatever `ADType` says.
 * `update` looks for a loaded advert while the panel is open, and runs the hero's timers once
 * 魔王城夺还 is done. The cooldown is kept in the game record, the other timers in this object.
 */
#include "interface/ad_buff.h"

#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "core/state/numbers.h"
#include "governance/memory.h"
#include "help/help.h"
#include "interface/advert_rules.h"
#include "interface/reward_video_ad.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace kelvoran {
namespace {

constexpr float heroCooldown = 600;
constexpr float heroDelay = 20;
constexpr int killsForAchievement = 100;

/// A random offset of up to `reach` units either way, as a share of `room`.
float scatter(Random& random, int reach, float room) { return static_cast<float>(random.range(-reach, reach)) / room; }

std::string advertsLeft(const GameDate& g) { return cat("剩余可用广告次数：", advertsADay - rewardsToday(g)); }

}  // namespace

ADbuff::ADbuff(const Links& links) : Controller(links) {
  HeroIcon.hide();
  ADOK.hide();
  ADOK_Over30.hide();
  CatchHeroGrid.hide();
  ADStart.hide();
}

// Brings the controls in line with the choices stored in the record.
void ADbuff::begin() {
  ADStart.setVisible(gameDate.ADAllow);
  CatchHeroToggle.setOn(gameDate.Set3);
}

void ADbuff::update(float seconds) {
  if (ADpanel.visible()) ADF5(seconds);
  if (gameDate.done(Tech::魔王城夺还)) CheckHero1s(seconds);
}

bool ADbuff::advertsUsable() {
  // Consent is checked before the reload, so a player who hasn't agreed gets the dialog and not
  // the advice to restart.
  if (!gameDate.ADAllow) {
    ADAllowMenu.show();
    return false;
  }
  if (session.GameReLoad) {
    useHelp.GetHelp(
        "由于开发者太菜，使用时之沙或加载外部存档后，<color='blue'>需要手动重启游戏，才能正常使用广告功能</color>");
    return false;
  }
  return true;
}

void ADbuff::use资本主义之力() {
  if (!advertsUsable()) return;
  const Allowance allowance = allowanceOf(gameDate);
  MSGKill.setText(boostDescription);
  CatchHeroGrid.hide();
  ADGroup.setVisible(allowance != Allowance::spent);
  NOAD.setVisible(allowance != Allowance::spent);
  ADOK_Over30.setVisible(allowance == Allowance::free);
  ADCDTxt.show();
  switch (allowance) {
    case Allowance::advert:
      ADCDTxt.setText(advertsLeft(gameDate));
      // The advert may not be ready yet. The button then stays hidden until `ADF5` finds one
      // loaded.
      useRewardVideoAd.loadVideo();
      ADOK.setVisible(useRewardVideoAd.ADisLoad());
      break;
    case Allowance::free: ADCDTxt.write("剩余可发动次数：", rewardsADay - rewardsToday(gameDate)); break;
    case Allowance::spent: ADCDTxt.setText("已达到一天的使用上限"); break;
  }
  openPanel(Reward::boost);
}

void ADbuff::ClickKillHero() {
  GameDate& g = gameDate;
  // With the advert switch on and adverts unusable, the click kills nobody: the hero stays and no
  // souls are paid.
  if (g.Set4 && !advertsUsable()) return;
  HeroIcon.hide();
  // The cooldown counts up from 1; 0 means that a hero may come.
  g.ADCD = 1;
  // The kill must be counted before the souls are worked out, since `soulsOfKill` multiplies by
  // the count. In the other order the first kill would bring nothing.
  gain(g.KillHero, 1);
  gain(g.stock[soul], soulsOfKill(g));
  offerHeroExtra();
  if (g.KillHero >= killsForAchievement) useMemory.award(Achievement::怪物虐人);
}

void ADbuff::offerHeroExtra() {
  const GameDate& g = gameDate;
  const Allowance allowance = allowanceOf(g);
  MSGKill.setText(猎杀勇者描述(g));
  CatchHeroGrid.setVisible(g.ParliamentLvLong[LongBill::人类苦力法] >= 1);
  CatchHeroToggle.setOn(g.Set3);
  // With the advert switch off the panel still opens to report the kill, but without the advert
  // group and the count of what is left.
  ADGroup.setVisible(g.Set4);
  ADCDTxt.setVisible(g.Set4);
  if (g.Set4) useRewardVideoAd.loadVideo();
  ADOK.setVisible(allowance == Allowance::advert && useRewardVideoAd.ADisLoad());
  ADOK_Over30.setVisible(allowance == Allowance::free);
  // Unlike the boost, the extra outlasts a clock that was set back.
  NOAD.setVisible(rewardsToday(g) < rewardsADay);
  switch (allowance) {
    case Allowance::advert: ADCDTxt.setText(advertsLeft(g)); break;
    case Allowance::free: ADCDTxt.write("剩余发动次数：", rewardsADay - rewardsToday(g)); break;
    case Allowance::spent: ADCDTxt.setText("已达到广告一天的使用上限"); break;
  }
  openPanel(Reward::heroExtra);
}

void ADbuff::openPanel(Reward reward) {
  ADType = reward;
  // The answer to the consent dialog would cover it.
  useHelp.helpPanel.hide();
  // The panel opens at a different place each time: at most 80/180, about 0.44, to either side of
  // 0.5, and at most 200/700, about 0.29, from 0.6.
  const float across = scatter(platform.random, 80, 180);
  const float up = scatter(platform.random, 200, 700);
  ADpanel.at(0.5F + across, 0.6F - up).show();
}

void ADbuff::ADF5(float seconds) {
  // An advert that was closed early is used up: there is none to watch until the panel opens again.
  if (ADOK.visible() && !useRewardVideoAd.ADisLoad()) ADOK.hide();
  ADTime += seconds;
  // Looks about twice a second at most, and stops once the button is showing or the day's 50
  // rewards are used.
  if (ADTime < 0.5F || ADOK.visible() || rewardsToday(gameDate) >= rewardsADay) return;
  ADOK.setVisible(useRewardVideoAd.ADisLoad());
  ADTime = 0;
}

void ADbuff::GetAdReward() {
  GetAdRewardVIP();
  ADend = true;
}

void ADbuff::GetAdRewardVIP() {
  // Pays by the last panel opened, so `ADType` must not change between the offer and the payment.
  if (ADType == Reward::boost) {
    grantBoost(gameDate);
  } else {
    useMain.catchUp.计算猎杀勇者();
  }
  NOAD.hide();
  ADOK_Over30.hide();
  ADpanel.hide();
}

void ADbuff::广告结束UI操作() {
  HeroIcon.hide();
  ADpanel.hide();
  ADend = false;
}

// `ADCD` is 0 when the hero may come, runs from 1 upwards after a kill, and returns to 0 once it
// passes 600.
void ADbuff::CheckHero1s(float seconds) {
  float& cooldown = gameDate.ADCD;
  HeroCheckTime += seconds;
  if (HeroCheckTime >= 1 && !HeroIcon.visible() && cooldown == 0) {
    CheckHero();
    HeroCheckTime = 0;
  }
  if (cooldown > heroCooldown) {
    // Set to exactly 0, because the tests here compare with 0 and not with a range.
    cooldown = 0;
  } else if (cooldown >= 1) {
    cooldown += seconds;
    HeroIcon.hide();
  }
  // This also runs while the hero is showing, so the time he stands there counts towards the next
  // delay.
  if (cooldown == 0) heroWait_ += seconds;
}

void ADbuff::CheckHero() {
  if (heroWait_ < heroDelay) return;
  if (heroNeedsAdvert(gameDate) && !useRewardVideoAd.ADisLoad()) {
    // Resetting the wait spaces the requests: the next look at the advert comes 20 seconds later.
    useRewardVideoAd.loadVideo();
    heroWait_ = 0;
  } else if (!useMain.gathering.overloaded()) {
    const float across = scatter(platform.random, 30, 600);
    const float up = scatter(platform.random, 150, 460);
    HeroIcon.at(0.92F + across, 0.5F - up).show();
    heroWait_ = 0;
  }
}

void ADbuff::ADSet() {
  gameDate.Set4 = !gameDate.Set4;
  if (gameDate.Set4) useRewardVideoAd.loadVideo();
}

void ADbuff::Set3() {
  gameDate.Set3 = CatchHeroToggle.isOn();
  // Only the hero's text depends on this choice; an open boost panel keeps its own description.
  if (ADType == Reward::heroExtra) MSGKill.setText(猎杀勇者描述(gameDate));
}

// Consent alone opens no offer. The player has to press the original button again, as the message
// says.
void ADbuff::ADUseAllow() {
  gameDate.ADAllow = true;
  ADAllowMenu.hide();
  ADStart.show();
  useHelp.GetHelp("已设置同意，再次点击相关按钮即可使用广告buff功能\n你也可以在设置界面更改你的选择");
}

// `ADStart` isn't touched here; `begin` sets it from the stored choice the next time it runs.
void ADbuff::ADUseNOAllow() {
  gameDate.ADAllow = false;
  ADAllowMenu.hide();
  useHelp.GetHelp("已设置不同意，这个设置会在重启后生效\n你也可以在设置界面更改你的选择");
}

}  // namespace kelvoran
