/*
 * Runs the parliament screen: voting bills, earning seats and holding elections. PointCheck()
 * brings the seats up to date and loads the bills in force into chosen_, LvUp() changes only that
 * copy, and LvUpOk() writes it to the save. Anything that ends in PointCheck(), such as buying a
 * seat or holding an election, therefore drops votes that were not confirmed. ShowMSG() redraws
 * the texts and the bills from the copy and the save together.
 */
#include "governance/parliament.h"

#include <algorithm>

#include "core/item_controls.h"
#include "core/state/numbers.h"
#include "governance/parliament_rules.h"
#include "help/help.h"
#include "platform/platform.h"
#include "realm/epic.h"

namespace kelvoran {
namespace {

/// 105 reads "1.05".
std::string hundredths(int value) { return cat(value / 100, value % 100 < 10 ? ".0" : ".", value % 100); }

bool isPurchase(DailyTask task) { return task == DailyTask::payChakra || task == DailyTask::payBadges; }

}  // namespace

BillButton::BillButton(Bill id) : bill(id) {
  const std::string field = std::holds_alternative<LongBill>(id) ? "ButtonLong" : "ButtonShort";
  const std::string index = cat("[", std::visit([](auto item) { return number(item); }, id), "]");
  button.named(std::string(nameOf(id))).alsoNamed(field + index).hide();
  cost.named(cat(field, "Cost", index));
  level.named(cat(field, "Lv", index));
}

Parliament::Parliament(const Links& links) : Controller(links) {
  // A deque does not move its elements when it grows at the end, so references to earlier rows
  // stay valid while the list is built.
  for (const Bill bill : allBills()) bills.emplace_back(bill);
  for (const DailyTask task : dailyTasks) taskMarks[task].named(cat("Q", number(task), "Img"));
}

void Parliament::PointCheck() {
  // The cap comes first because the count is cut to it, and the seats must be stored before the
  // points are worked out, since the budget reads them from the save.
  seatCap_ = seatCap(platform.clock.now());
  gameDate.houseSeats() = seatsCounted(gameDate, seatCap_);
  // Old saves may hold more welfare than can now be voted.
  int& welfare = gameDate.ParliamentLvLong[LongBill::员工福利];
  welfare = std::min(welfare, highestLevel(gameDate, LongBill::员工福利));
  // Copied after the welfare has been trimmed, or the excess would come back when the bills are
  // confirmed.
  chosen_ = BillLevels::inForce(gameDate);
  ShowMSG();
}

void Parliament::LvUp(Bill bill) {
  const int price = nextPrice(gameDate, chosen_, bill);
  // A price of 0 means the bill has reached its highest level. With 4 points left a bill for 5
  // stays as it is, and one for 4 is voted. Each call adds one level at most.
  if (price > 0 && pointsLeft(gameDate, chosen_) >= price && !tooLate(gameDate, bill)) ++chosen_[bill];
  ShowMSG();
}

void Parliament::LvUpOk() {
  gameDate.ParliamentLvLong = chosen_.LvLong;
  gameDate.ParliamentLvShort = chosen_.LvShort;
  ParliamentMenu.hide();
  // A bill may have made an epic line's units cheaper.
  useEpic.EpicGrow();
}

void Parliament::buySeat(DailyTask task) {
  if (gameDate.timebug != 0) {
    useHelp.GetHelp("发生过时间扭曲的周目无法完成日常任务");
    return;
  }
  const Cost price = seatPrice(gameDate, task);
  // pay() stands last so that nothing is taken when the task is already done or the house is full.
  // All three refusals share one message.
  if (gameDate.doneToday(task) != 0 || houseFull() || !pay(gameDate, {price})) {
    useHelp.GetHelp(cat(nameOf(price.currency), "不足或已达到上限"));
    return;
  }
  completeDailyTask(gameDate, task);
  useHelp.GetHelp("众议院席位+1");
  // The new seat adds to the budget only once the seats are counted again.
  PointCheck();
}

void Parliament::proposeElection() {
  Election.show();
  ElectionTxt.write("花费", electionPrice(gameDate),
                    "黄金召开选举，可以重置全部短期议案，恢复议会点数，费用随使用次数增加，时之沙会重置次数");
}

void Parliament::holdElection() {
  Election.hide();
  // The price is worked out again here, before ElectionTimes grows: the first election costs
  // 100,000 gold and the second 200,000.
  if (!pay(gameDate, {{gold, electionPrice(gameDate)}})) {
    useHelp.GetHelp("黄金不足");
    return;
  }
  gain(gameDate.ElectionTimes, 1);
  gameDate.ParliamentLvShort.fill(0);
  // Reloads the working copy, which would otherwise still hold the repealed bills and restore them
  // on the next confirmation.
  PointCheck();
  useHelp.GetHelp("短期议案已重置");
}

void Parliament::ShowMSG() {
  const GameDate& g = gameDate;
  const int left = pointsLeft(g, chosen_);
  // Has to be written before MSG, which takes this text over as its second line.
  MSGM.write("众议院席位：", g.houseSeats(), "/", seatCap_);
  MSG.write("参议院点数：", senatePoints(g), "\n", MSGM.text(), "   发言权：", hundredths(houseVoice(g)),
            when(extraSeats(g) > 0, "\n众议院额外席位：", extraSeats(g)), "\n剩余点数/合计点数：", left, "/",
            parliamentBudget(g), when(g.under(Trial::党争), "\n由于挑战组件.党争的效果，点数减半"));
  showTasks();
  TimeBug.setVisible(g.timebug > 0);
  if (g.done(Tech::侦查敌情)) MSGs.hide();
  for (BillButton& row : bills) showBill(row, left);
}

void Parliament::showBill(BillButton& row, int left) {
  // A bill is only ever shown here; one that leaves the agenda is not hidden again.
  if (onAgenda(gameDate, row.bill)) row.button.show();
  const int price = nextPrice(gameDate, chosen_, row.bill);
  row.level.write("Lv", chosen_[row.bill]);
  row.cost.setText(price > 0 ? cat("花费 ", price) : "已满级");
  // The order decides the colour: grey for a bill that the chosen ones rule out, then green for
  // one at its top level or past its time, and only then the colour for whether the points
  // suffice.
  if (ruledOut(chosen_, row.bill)) {
    row.button.setScheme(Scheme::grey);
  } else {
    row.button.setScheme(price == 0 || tooLate(gameDate, row.bill) ? Scheme::green : priceScheme(left >= price));
  }
}

void Parliament::showTasks() {
  const auto offer = [this](Text& text, DailyTask task) {
    const Cost price = seatPrice(gameDate, task);
    text.write(number(task), ".花费", price.amount, nameOf(price.currency), "兑换");
  };
  offer(Q3Txt, DailyTask::payChakra);
  offer(Q4Txt, DailyTask::payBadges);

  int completed = 0;
  for (const DailyTask task : dailyTasks) {
    // Just the value 1 counts as completed. Open tasks that cost something get a different picture
    // from the others.
    if (gameDate.doneToday(task) == 1) {
      ++completed;
      taskMarks[task].setPicture("tasks/on");
    } else {
      taskMarks[task].setPicture(isPurchase(task) ? "tasks/do" : "tasks/off");
    }
  }
  MSGQ.setText(houseFull() ? "众议院席位已上限" : cat("完成 ", completed, " / 4"));
}

bool Parliament::houseFull() const { return gameDate.houseSeats() >= seatCap_; }

}  // namespace kelvoran
