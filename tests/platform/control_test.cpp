/*
 * Checks when a control notifies its observer, whether an action survives being replaced while it
 * runs, and which controls a modal panel leaves within reach.
 */
#include "platform/control.h"

#include <gmock/gmock.h>

namespace kelvoran {
namespace {

using testing::ElementsAre;

TEST(Control, TellsItsObserverOnlyOfRealChanges) {
  struct Counter : ControlObserver {
    void changed(Control&, Change) override { ++changes; }
    void destroyed(Control&) override {}
    int changes = 0;
  } counter;
  Button button;
  button.observe(&counter);
  for (int repeat = 0; repeat < 3; ++repeat) button.write("Lv", 7).setScheme(Scheme::red).hide().width(64);
  // Four changes in the first pass, to text, scheme, visibility and width; the eight repeated
  // writes count for nothing.
  EXPECT_EQ(counter.changes, 4);
}

TEST(Control, AnActionMayRebindItsOwnControl) {
  Button button;
  std::string story;
  button.onAction([&, word = std::string(40, 'a')] {
    button.onAction([&] { story += "b"; });
    // Read after the rebinding, so the running closure must outlive its own replacement.
    story += word.back();
  });
  button.tap();
  button.tap();
  EXPECT_EQ(story, "ab");
}

TEST(Control, AModalPanelCoversOnlyWhatLiesBehindIt) {
  Stack root;
  Panel dialog;
  Toggle behind;
  Toggle inside;
  Toggle inFront;
  root.add({behind, dialog.modal().add(inside), inFront});
  EXPECT_THAT(reachableControls(root), ElementsAre(&inside, &inFront));
  dialog.hide();
  EXPECT_THAT(reachableControls(root), ElementsAre(&behind, &inFront));
}

}  // namespace
}  // namespace kelvoran
