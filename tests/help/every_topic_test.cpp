#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "core/main_controller.h"
#include "drive/names.h"
#include "drive/player.h"
#include "drive/records.h"
#include "help/help.h"
#include "help/topics/topics.h"

namespace kelvoran {
namespace {

bool opensHelp(const Control& control) {
  const auto isTopic = [](const std::string& name) { return name.ends_with("help") || name.ends_with("help)"); };
  return control.takesInput() &&
         (control.text() == "?" || isTopic(control.name()) || std::ranges::any_of(control.otherNames(), isTopic));
}

bool hasOwnPage(const Control& control) {
  const auto ownPage = [](const std::string& name) { return findTopic(name) && findTopic(name)->ownPage; };
  return ownPage(control.name()) || std::ranges::any_of(control.otherNames(), ownPage);
}

/// A record to start from, with the name that the test's name ends in.
struct Start {
  const char* name;
  GameDate (*record)();

  friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

class EveryHelpControl : public testing::TestWithParam<Start> {
 protected:
  EveryHelpControl() {
    player.record() = GetParam().record();
    player.tap("buttonNewGame");
  }

  /// Opens every tab and dialog at once, so that each draws the rows that the player would find in it.
  void openAllScreens() {
    for (Control* menu : player.links().useMain.SBottom.children()) menu->show();
    for (Control* control : allControls(player.game().root())) {
      if (control->layout().look == Look::sheet) control->show();
    }
    player.wait(0.6);
  }

  /// What the help panel says after a tap; nothing where the topic has a page of its own instead.
  std::optional<std::string> answerTo(Control& control) {
    help.helpPanel.hide();
    control.tap();
    if (!help.helpPanel.visible()) return std::nullopt;
    return player.message();
  }

  Player player;
  Help& help = player.links().useHelp;
};

TEST_P(EveryHelpControl, OpensATopicThatHasSomethingToSay) {
  openAllScreens();
  for (Control* control : allControls(player.game().root())) {
    if (!opensHelp(*control)) continue;
    const bool inSight = control->shown();
    const std::optional<std::string> answer = answerTo(*control);
    EXPECT_NE(answer, "error") << control->name();
    EXPECT_TRUE(!inSight || (answer ? !answer->empty() : hasOwnPage(*control))) << control->name();
  }
}

TEST_P(EveryHelpControl, LeadsOnByLinksThatAllArrive) {
  player.refresh();
  for (const Topic& topic : allTopics()) {
    for (Button& link : help.LinkButton) {
      help.SwitchHelp(topic.name);
      if (!link.visible()) break;
      const std::string way = cat(topic.name, " → ", link.text());
      const std::optional<std::string> answer = answerTo(link);
      EXPECT_NE(answer, "error") << way;
      // The topic of a creature that has not been tamed is blank.
      EXPECT_TRUE(answer != "" || player.record().GoblinLevel < 0) << way;
    }
  }
}

/// The lines of a text that begin with one blank: a run of them may set a column in, one alone is a slip.
std::vector<std::string> strayBlanks(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    if (text.compare(begin, 1, " ") == 0 && text.compare(begin, 2, "  ") != 0) {
      found.push_back(text.substr(begin, end - begin));
    }
    begin = end + 1;
  }
  return found;
}

TEST_P(EveryHelpControl, StartsNoLineOfATopicWithAStrayBlank) {
  player.refresh();
  int read = 0;
  for (const Topic& topic : allTopics()) {
    help.SwitchHelp(topic.name);
    if (!help.helpPanel.visible()) continue;
    ++read;
    for (const std::string& line : strayBlanks(player.message())) ADD_FAILURE() << topic.name << ": \"" << line << "\"";
  }
  EXPECT_GT(read, 1'000);
  // And the pages that topics have of their own, written meanwhile.
  for (const Control* control : allControls(player.game().root())) {
    for (const std::string& line : strayBlanks(control->text()))
      ADD_FAILURE() << control->name() << ": \"" << line << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(NewAndLate, EveryHelpControl,
                         testing::Values(Start{"NewGame", [] { return GameDate(); }}, Start{"LateGame", lateRecord}),
                         [](const auto& run) { return run.param.name; });

TEST(AllTopics, ExistOnceEach) {
  std::set<std::string_view> names;
  for (const Topic& topic : allTopics()) EXPECT_TRUE(names.insert(topic.name).second) << topic.name;
  // One more explanation, 显示未解锁查克拉, is a page of the situation analysis.
  EXPECT_EQ(names.size(), 1'367U);
}

}  // namespace
}  // namespace kelvoran
