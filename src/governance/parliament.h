#pragma once

#include <deque>

#include "core/controller.h"
#include "governance/bills.h"
#include "platform/control.h"

namespace kelvoran {

struct BillButton {
  explicit BillButton(Bill id);

  Bill bill;
  Button button;
  Text cost;
  Text level;
};

/// Bills, elections and the seats of the house. Bills are chosen on a working copy, which the player confirms.
class Parliament : public Controller {
 public:
  explicit Parliament(const Links& links);

  void begin() override { PointCheck(); }

  /// Counts the seats afresh and starts again from the bills in force, dropping any that were not confirmed.
  void PointCheck();
  void LvUp(Bill bill);
  void LvUpOk();

  void buySeat(DailyTask task);
  void proposeElection();
  /// Repeals every short-term bill, which frees its points.
  void holdElection();

  Panel ParliamentMenu{"ParliamentMenu"};
  Text MSG{"MSG"};
  Text TimeBug{"TimeBug"};
  std::deque<BillButton> bills;
  /// Stands in for the short-term bills until there are any.
  Text MSGs{"MSGs"};

  Text MSGM{"MSGM"};
  Text MSGQ{"MSGQ"};
  Text Q3Txt{"Q3Txt"};
  Text Q4Txt{"Q4Txt"};
  EnumArray<DailyTask, Image, 4, 1> taskMarks;

  Panel Election{"Election"};
  Text ElectionTxt{"ElectionTxt"};

 private:
  void ShowMSG();
  void showBill(BillButton& row, int left);
  void showTasks();
  bool houseFull() const;

  BillLevels chosen_;
  int seatCap_ = 0;
};

}  // namespace kelvoran
