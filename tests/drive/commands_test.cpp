/*
 * Sends text commands through runCommand to a Player and checks the JSON that comes back: a value,
 * true, or an object with an error key. Game state carries over from line to line, so the order of
 * commands within a test matters, while each test starts from a new Player. The camera is an
 * optional last argument, and FakeCamera fills it with fixed answers, so drawn places and covered
 * controls can be tested without a real window.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

namespace kelvoran {
namespace {

TEST(Driver, AnswersEachLineAndReadsOnAfterAFailure) {
  constexpr const char* failure = R"({"error":)";
  // Order matters, as later rows read what earlier ones left. After Politics3[1] is set to 4, the
  // refused [1,true] must not store its valid first element, so the next get still gives [-1,4].
  // Index 2 is past the end of that pair, and 2147483648 is one more than a signed 32-bit integer
  // holds.
  const std::pair<const char*, const char*> script[] = {
      {"screen", R"(["buttonNewGame"])"},
      {"tap MainSelect", failure},
      {"tap buttonNewGame", "true"},
      {"show StartPanel/buttonNewGame", R"({"text":"新游戏","visible":false,"scheme":0})"},
      {"press Close", R"({"error":"several controls are named Close:)"},
      {"set Politics3[1] 4", "true"},
      {"set Politics3 [1,true]", failure},
      {"get Politics3", "[-1,4]"},
      {"set Politics3[2] 4", failure},
      {"set mana 2147483648", failure},
      {"set DateYMD \"a b\"", "true"},
      {"get DateYMD", "\"a b\""},
      {"set GameVer 3.62", "true"},
      {"get GameVer", "3.62"},
      {"get Main.chakraLimit", "1000"},
      {"get Main.Creep", "1.2"},
      {"get Main.Leave", "false"},
      {"get Main.mana", failure},
      {"get *", R"({"mana":0,"power":0,)"},
      {"wait soon", failure},
      {"dance", failure},
  };
  Player player;
  // Matching the start is enough for long answers such as that of "get *"; the streamed line tells
  // which row failed.
  for (const auto& [line, answer] : script) EXPECT_THAT(runCommand(player, line), testing::StartsWith(answer)) << line;
}

TEST(Driver, StartsASampleRecordOnlyFromTheStartPanel) {
  Player player;
  // The whole word has to match: "latest" is refused although it begins with "late".
  EXPECT_THAT(runCommand(player, "sample latest"), testing::StartsWith(R"({"error":)"));
  EXPECT_EQ(runCommand(player, "sample late"), "true");
  EXPECT_FALSE(player.sees("StartPanel"));
  EXPECT_EQ(runCommand(player, "get PlayRound"), "30");
  // Its tabs and figures are there at once, as for a record taken up from a save; its tutorial, long read, is not.
  EXPECT_THAT(runCommand(player, "show manaNum"), testing::Not(testing::StartsWith(R"({"text":"",)")));
  EXPECT_EQ(runCommand(player, "tap ScienceSelect"), "true");
  EXPECT_EQ(runCommand(player, "tap NextButton"), R"({"error":"cannot be tapped now: NextButton"})");
  EXPECT_EQ(runCommand(player, "sample early"),
            R"({"error":"not on the start panel, or it offers no way into a game"})");
  // With a save on the start panel, where New game is not offered.
  runCommand(player, "wait 6");
  runCommand(player, "relaunch 0");
  // An assertion that stops the test, since the sample below would prove nothing about a saved
  // game if Continue were not showing.
  ASSERT_TRUE(player.sees("buttonContinue"));
  EXPECT_EQ(runCommand(player, "sample early"), "true");
  EXPECT_EQ(runCommand(player, "get PlayRound"), "1");
}

/// A window in which New game is drawn at a place of its own, and hidden under a card until told otherwise.
struct FakeCamera final : Camera {
  void shoot(Control& /*root*/, const Path& file) override { pictures.push_back(file); }
  std::optional<PixelBox> where(Control& /*root*/, const Control& control) override {
    if (control.name() != "buttonNewGame") return std::nullopt;
    return PixelBox{.x = 160, .y = 906, .w = 400, .h = 88};
  }
  std::vector<Control*> reachable(Control& root) override {
    return covered ? std::vector<Control*>{} : reachableControls(root);
  }
  Sight aim(Control& /*root*/, Control& /*control*/) override {
    // The pointer refers to this camera's own card, whose name ends up in the "covered by
    // OldBackup" answer.
    return {.reaches = !covered, .cover = covered ? &card : nullptr};
  }
  void press(Game& /*game*/, const std::string& /*keys*/) override {}
  void pass(Control& /*root*/, double /*seconds*/, bool /*refreshed*/) override {}
  const Control* focused(Control& /*root*/) override { return nullptr; }

  Panel card{"OldBackup"};
  bool covered = true;
  std::vector<Path> pictures;
};

TEST(Driver, LooksAtTheWindowWhereItHasOne) {
  Player player;
  for (const char* line : {"where buttonNewGame", "key Tab", "focus"}) {
    EXPECT_EQ(runCommand(player, line), R"({"error":"there is no window to look at"})") << line;
  }
  FakeCamera camera;
  EXPECT_EQ(runCommand(player, "where buttonNewGame", &camera), R"({"x":160,"y":906,"w":400,"h":88})");
  EXPECT_EQ(runCommand(player, "where SaveMSG", &camera), R"({"error":"not drawn: SaveMSG"})");
  // The space belongs to the path: everything after "shot " is taken as one file name.
  EXPECT_EQ(runCommand(player, "shot /tmp/a b.png", &camera), "true");
  EXPECT_EQ(camera.pictures, std::vector<Path>{"/tmp/a b.png"});

  EXPECT_EQ(runCommand(player, "tap buttonNewGame", &camera), R"({"error":"covered by OldBackup: buttonNewGame"})");
  // Still seeing the panel shows that the refused tap did not reach the game.
  EXPECT_TRUE(player.sees("StartPanel"));
  camera.covered = false;
  EXPECT_EQ(runCommand(player, "tap buttonNewGame", &camera), "true");
  EXPECT_FALSE(player.sees("StartPanel"));
}

}  // namespace
}  // namespace kelvoran
