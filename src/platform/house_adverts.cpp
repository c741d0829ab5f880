/*
 * Runs the game's own advert card through loading, ready and playing, moved on only by the seconds
 * that `update` is given. `load` starts the wait, `update` settles it as loaded or failed, and
 * `show` plays only the placement that was loaded. `play` then redraws the countdown until it runs
 * out, while `close` can end it sooner. The phase decides which calls take effect, and the
 * listener hears the results.
 */
#include <cmath>
#include <string>
#include <utility>

#include "platform/adverts.h"
#include "platform/control.h"

namespace kelvoran {
namespace {

constexpr float loadingSeconds = 0.3F;
constexpr float playingSeconds = 5;

class HouseAdverts final : public Adverts {
 public:
  HouseAdverts(const Account& account, Listener listener)
      : signedIn_(!account.appId.empty() && !account.appKey.empty()), tell_(std::move(listener)) {
    card_.look(Look::sheet)
        .at(0.5F, 0.45F)
        .width(640)
        .add({
            poster_.setPicture("title").height(400).onAction([this] { tell_(AdvertEvent::clicked); }),
            slogan_.setText("魔王城常年招工：包吃包住，勇者勿扰").align(Align::centre),
            countdown_,
            close_.setText("关闭（放弃奖励）").look(Look::quiet).onAction([this] { close(); }),
        });
    surface_.look(Look::scrim).modal().hide().add(card_);
  }

  void load(std::string_view placement) override {
    // Ignored without an event while another advert loads, waits or plays, so the placement that
    // is kept cannot change under it.
    if (phase_ != Phase::idle) return;
    placement_ = placement;
    enter(Phase::loading);
  }

  bool ready(std::string_view placement) const override { return phase_ == Phase::ready && placement == placement_; }

  void show(std::string_view placement) override {
    if (!ready(placement)) {
      tell_(AdvertEvent::playFailed);
      return;
    }
    // The countdown is drawn before the surface shows, so the card first appears with 5 seconds
    // left and an empty bar.
    enter(Phase::playing);
    play();
    surface_.show();
    tell_(AdvertEvent::started);
  }

  void update(float seconds) override {
    if (phase_ != Phase::loading && phase_ != Phase::playing) return;
    elapsed_ += seconds;
    if (phase_ == Phase::playing) {
      play();
    } else if (elapsed_ >= loadingSeconds) {
      const bool found = signedIn_ && !placement_.empty();
      // The phase changes before the listener is told, so a listener that calls `show` at once on
      // `loaded` finds the advert ready.
      enter(found ? Phase::ready : Phase::idle);
      tell_(found ? AdvertEvent::loaded : AdvertEvent::loadFailed);
    }
  }

  Control& surface() override { return surface_; }

 private:
  enum class Phase : std::uint8_t { idle, loading, ready, playing };

  void enter(Phase phase) {
    phase_ = phase;
    elapsed_ = 0;
  }

  void play() {
    if (elapsed_ < playingSeconds) {
      countdown_.setValue(elapsed_ / playingSeconds);
      // Rounded up, so 1.2 seconds in, 3.8 are left and 4 is shown; 0 never appears.
      countdown_.write(static_cast<int>(std::ceil(playingSeconds - elapsed_)), "秒后获得奖励");
      return;
    }
    // Reached only by a full countdown: the events are ended, closed, rewarded. The close button
    // calls `close` alone, so leaving early gives no reward.
    tell_(AdvertEvent::ended);
    close();
    tell_(AdvertEvent::rewarded);
  }

  void close() {
    if (phase_ != Phase::playing) return;
    enter(Phase::idle);
    surface_.hide();
    tell_(AdvertEvent::closed);
  }

  bool signedIn_;
  Listener tell_;
  std::string placement_;
  Phase phase_ = Phase::idle;
  float elapsed_ = 0;

  Stack surface_{"AdvertCard"};
  Panel card_;
  Image poster_{"AdvertPoster"};
  Text slogan_;
  Bar countdown_{"AdvertCountdown"};
  Button close_{"AdvertClose"};
};

}  // namespace

std::unique_ptr<Adverts> houseAdverts(const Adverts::Account& account, Adverts::Listener listener) {
  return std::make_unique<HouseAdverts>(account, std::move(listener));
}

}  // namespace kelvoran
