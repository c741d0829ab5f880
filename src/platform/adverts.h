#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace kelvoran {

class Control;

enum class AdvertEvent : std::uint8_t { loaded, loadFailed, started, ended, playFailed, clicked, rewarded, closed };

/// A service of rewarded adverts. It is told which placement is wanted, and nothing about the player.
class Adverts {
 public:
  struct Account {
    std::string_view appId;
    std::string_view appKey;
  };

  /// Hears each event once, on the main thread.
  using Listener = std::function<void(AdvertEvent)>;

  virtual ~Adverts() = default;

  virtual void load(std::string_view placement) = 0;
  virtual bool ready(std::string_view placement) const = 0;
  /// Uses up the loaded advert.
  virtual void show(std::string_view placement) = 0;
  /// Every frame, `seconds` after the last.
  virtual void update(float seconds) = 0;
  /// What it shows its adverts on. The scene puts this in front of its dialogs.
  virtual Control& surface() = 0;
};

/// Our own service, connected to no advert network: its advert is a card that rewards five seconds of patience.
/// Without an account and a placement it loads nothing.
std::unique_ptr<Adverts> houseAdverts(const Adverts::Account& account, Adverts::Listener listener);

}  // namespace kelvoran
