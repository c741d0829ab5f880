#pragma once

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// What the player produces by hand: the tap 积蓄力量, with its overload for tapping too long, and the spell 玛丹特.
class Gathering : private Links {
 public:
  explicit Gathering(const Links& links);

  void update(float seconds) { GetPowerTime += seconds; }

  void 积蓄力量();
  /// A tap on the resource rows.
  void ClickDate();
  /// Tells what the spell will do.
  void Check玛丹特();
  void use玛丹特();

  bool overloaded() const { return GetPowerOD > 0; }
  /// So many ticks have passed of the overload.
  void recover(int ticks);

  Text ODMSG{"ODMSG"};
  Panel MadantPanel{"MadantPanel"};
  Text MDTMSG{"MDTMSG"};

 private:
  void watchForOverload();
  void setOverload(int ticks);
  /// False where the tap came too soon after the last to give anything.
  bool gather();

  /// Seconds since the last tap that was worth a tick.
  float GetPowerTime = 0;
  /// The seconds spent on quick taps, and their number.
  float GetPowerAllTime = 0;
  int GetPowerCheck = 0;
  /// Ticks of overload left.
  int GetPowerOD = 0;
};

}  // namespace kelvoran
