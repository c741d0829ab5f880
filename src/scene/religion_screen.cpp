/*
 * Lays out the religion tab: the faith pool, the level slider, the cult row, the batch selectors
 * and then a row for each activity. Rows of both kinds get their purchase buttons from
 * batchButton, which turns a power of ten into a caption, an amount for perform and an action
 * number. ActionNames then makes that number part of the control's names. Religion does the work
 * behind the taps and refreshes through NewDate when the tab is shown.
 */
#include "core/main_controller.h"
#include "governance/religion.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

constexpr int batchWidth = 120;

/// Names the controls of one activity after their actions, which are numbered from its help onwards.
class ActionNames {
 public:
  ActionNames(std::string_view activity, int id) : activity_(activity), id_(id) {}

  // Gives a control two names: action 5 of id 1 is both "SwitchReligion(15)" and the activity's
  // name followed by "(5)". Actions must stay below 10, since action 10 of id 1 would read 20, the
  // same as action 0 of id 2.
  Control& operator()(Control& control, int action) const {
    const std::string code = cat("SwitchReligion(", id_ * 10 + action, ")");
    // A control without a name takes the code as its main one; a control that has a name keeps it
    // and gets the code as an alias.
    return (control.name().empty() ? control.named(code) : control.alsoNamed(code))
        .alsoNamed(cat(activity_, "(", action, ")"));
  }

  // Help is action 1 throughout. The button is already named after its topic, so the code becomes
  // an alias.
  Control& helpButton(Stage& ui) const {
    return (*this)(
        ui.helpButton(cat(activity_, "help"), [&ui, activity = activity_] { ui.useReligion.explain(activity); }), 1);
  }

 private:
  // This is a view, and the help action copies only the view, so the characters behind it must
  // live as long as the button.
  std::string_view activity_;
  int id_;
};

/// The button that buys ten to the power of `magnitude` points.
Control& batchButton(Stage& ui, Control& button, const ActivityRow& activity, int magnitude) {
  // Magnitude 3 gives 1000 and the caption "×1000"; magnitude 5 gives 100000, shown as "×10万". An
  // int holds powers up to 9.
  int points = 1;
  for (int i = 0; i < magnitude; ++i) points *= 10;
  button.setText(points < 10'000 ? cat("×", points) : cat("×", points / 10'000, "万"))
      .onAction([&ui, id = activity.id, points] { ui.useReligion.perform(id, points); });
  // Action 1 is the help, so purchases start at 2: magnitude 0 becomes action 2 and magnitude 5
  // becomes action 7.
  return ActionNames(activity.name, number(activity.id))(button, magnitude + 2);
}

Control& pool(Stage& ui) {
  Religion& religion = ui.useReligion;
  const ActionNames name("贡献信仰", 1);
  const auto share = [&](std::string_view caption, int divisor) -> Control& {
    // The name is left empty so that ActionNames makes the code the main name. The divisor is the
    // share's denominator: "1/5" passes 5, and 1 gives the whole pool.
    return ui.button({}, caption, [&religion, divisor] { religion.贡献信仰(divisor); }).stretch();
  };
  return ui.panel({
      ui.row({ui.text("信仰池").stretch(), religion.FaithPool}).look(Look::card),
      ui.row({
          ui.text("贡献信仰").width(batchWidth),
          name(share("1/5", 5), 2),
          name(share("1/2", 2), 3),
          name(share("全部", 1), 4),
          name(religion.FaithAuto.setText("自动").stretch().onAction([&religion] { religion.switchAutoDonation(); }),
               5),
          name.helpButton(ui),
      }),
  });
}

Control& level(Stage& ui) {
  Religion& religion = ui.useReligion;
  return ui.row({ui.text("魔教等级").width(batchWidth), religion.ReligionLevel, religion.ReligionLevelSlider.stretch(),
                 ui.helpButton("魔教等级", [&religion] { religion.魔教等级(); })});
}

Control& preaching(Stage& ui, const ActivityRow& activity) {
  Religion& religion = ui.useReligion;
  Control& row = ui.row({ui.text(activity.name)}).spacing(4);
  const auto add = [&](Control& button, int magnitude) {
    row.add(batchButton(ui, button, activity, magnitude).stretch().padding(0).fontSize(22));
  };
  // The stage alone owns the buttons for ×1 to ×1000, while those for 10000 and 100000 are members
  // of Religion, which can therefore reach them later.
  for (int magnitude = 0; magnitude <= 3; ++magnitude) add(ui.make(Kind::button), magnitude);
  add(religion.Button10k, 4);
  add(religion.Button100k, 5);
  return row.add(ActionNames(activity.name, number(activity.id)).helpButton(ui));
}

Control& rite(Stage& ui, const ActivityRow& activity) {
  Religion::ActivityControls& controls = ui.useReligion.rites[activity.id];
  // The hundred stands before the ten, yet the numbers follow the magnitude, so from left to right
  // the actions are 2, 4 and 3.
  return controls.row.add({
      ui.text(activity.name).stretch(),
      batchButton(ui, controls.one, activity, 0).width(batchWidth),
      batchButton(ui, controls.hundred, activity, 2).width(batchWidth),
      batchButton(ui, ui.make(Kind::button), activity, 1).width(batchWidth),
      ActionNames(activity.name, number(activity.id)).helpButton(ui),
  });
}

Control& batchSelectors(Stage& ui) {
  Religion& religion = ui.useReligion;
  // Both selectors run the same handler without an argument, so Change1to100 is not told which of
  // them was tapped.
  const auto selector = [&](Button& button, std::string_view caption) -> Control& {
    return button.setText(caption).width(batchWidth).onAction([&religion] { religion.Change1to100(); });
  };
  return ui.row({ui.heading("宗教活动").stretch(), selector(religion.Button1, "单次"),
                 selector(religion.Button100, "百次").alsoNamed("Change1to100")});
}

}  // namespace

void layOutReligion(Stage& ui) {
  Religion& religion = ui.useReligion;
  Control& cult =
      religion.witchCult.button.setText("魔女教").alsoNamed("魔女教").onAction([&religion] { religion.魔女教(); });
  Control& list = ui.list({
      pool(ui),
      level(ui),
      ui.itemRow(cult, {ui.helpButton("魔女教help")}),
      religion.ArcanaButton.setText("阿卡纳预言"),
      batchSelectors(ui),
  });
  // An activity with a payout gets the short row with three batches, any other the row with six.
  for (const ActivityRow& activity : activities())
    list.add(activity.payout ? rite(ui, activity) : preaching(ui, activity));
  ui.tab(ui.useMain.ReligionSelect, religion.ReligionMenu, {list}).onShow([&religion] { religion.NewDate(); });
}

}  // namespace kelvoran
