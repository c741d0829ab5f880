#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <array>

// The meta-object compiler cannot read the Chinese names of the game's items.
#ifndef Q_MOC_RUN
#include <nlohmann/json.hpp>

#include "core/state/game_date.h"
#include "desktop/theme.h"
#include "desktop/window.h"
#include "drive/player.h"
#include "drive/window_camera.h"
#endif

namespace kelvoran {
namespace {

bool isAccent(const QColor& colour) {
  const QColor& ring = theme::accent;
  return std::abs(colour.red() - ring.red()) + std::abs(colour.green() - ring.green()) +
             std::abs(colour.blue() - ring.blue()) <
         60;
}

/// The game in the window that the driver draws, played through the driver's commands.
struct Keys {
  explicit Keys(const char* size) { qputenv("KELVORAN_SHOT_SIZE", size); }
  ~Keys() { qunsetenv("KELVORAN_SHOT_SIZE"); }
  Keys(const Keys&) = delete;
  Keys& operator=(const Keys&) = delete;

  std::string say(std::string_view line) { return runCommand(player, line, &camera); }
  std::vector<std::string> screen() { return nlohmann::json::parse(say("screen")).get<std::vector<std::string>>(); }
  std::string focus() {
    const nlohmann::json focused = nlohmann::json::parse(say("focus"));
    return focused.is_null() ? "" : focused.get<std::string>();
  }
  /// Tabs on until the control has the focus, as a player looks for it, and tells whether it came.
  bool tabTo(std::string_view name) {
    for (std::size_t tabs = 0; tabs <= screen().size(); ++tabs) {
      if (focus() == name) return true;
      say("key Tab");
    }
    return false;
  }
  /// Turns the tutorial's pages by Enter, whatever has the focus, and tells how many it turned.
  int readTheTutorial() {
    int pages = 0;
    for (; pages < 20 && player.canTap("TeachMenu/NextButton"); ++pages) {
      say("key Return");
      say("wait 1");
    }
    return pages;
  }

  Player player;
  WindowCamera camera;
};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

 private Q_SLOTS:
  void initTestCase() { prepareWindows(); }
  void init() { QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths)")); }

  /// In the real window the ring comes with the first key; a tap hides it and takes the focus, from which Tab goes on,
  /// round to the first.
  void theRingShowsOnceAKeyIsUsedAndHidesOnATap() {
    std::array<int, 2> taps{};
    Button first;
    Button second;
    Panel panel;
    Stack root;
    root.add(panel.add({first.onAction([&taps] { ++taps[0]; }).size(300, 100),
                        second.onAction([&taps] { ++taps[1]; }).size(300, 100)}));
    Window window;
    window.resize(720, 1'280);
    window.setRoot(root);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto ringed = [&window](const Control& control) {
      const QRectF box = window.boxOf(control);
      return isAccent(window.picture().pixelColor(QPointF(box.left() - 4, box.center().y()).toPoint()));
    };
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(window.focused(), &first);
    QVERIFY(ringed(first));
    QVERIFY(!ringed(second));
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(taps[0], 1);

    QTest::mouseClick(&window, Qt::LeftButton, {}, window.boxOf(second).center().toPoint());
    QCOMPARE(taps[1], 1);
    QCOMPARE(window.focused(), &second);
    QVERIFY(!ringed(first));
    QVERIFY(!ringed(second));
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(window.focused(), &first);
    QVERIFY(ringed(first));
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(taps[0], 2);
  }

  /// Tab and Shift+Tab leave a field that is being typed in and walk on, Enter in a one-line field ends the typing and
  /// keeps the text, and so does Escape, which closes nothing more.
  void theKeysLeaveATextFieldAsTheyWalkIntoIt() {
    int escapes = 0;
    Input answer;
    Button before;
    Button after;
    Panel panel;
    Stack root;
    root.add(panel.add(
        {before.onAction([] {}).size(300, 100), answer.size(600, 100), after.onAction([] {}).size(300, 100)}));
    Window window;
    window.resize(720, 1'280);
    window.setRoot(root);
    window.onEscape([&escapes] { ++escapes; });
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto type = [&window](const char* letters) {
      for (const char* letter = letters; *letter; ++letter) QTest::keyClick(&window, *letter);
    };
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(window.focused(), &answer);
    QTest::keyClick(&window, Qt::Key_Return);
    type("ab");
    QCOMPARE(answer.text(), "ab");

    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(window.focused(), &after);
    type("c");
    QCOMPARE(answer.text(), "ab");
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(window.focused(), &answer);
    QTest::keyClick(&window, Qt::Key_Return);
    type("c");
    QTest::keyClick(&window, Qt::Key_Backtab);
    QCOMPARE(window.focused(), &before);

    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Escape}) {
      QTest::keyClick(&window, Qt::Key_Tab);
      QTest::keyClick(&window, Qt::Key_Return);
      type("d");
      QTest::keyClick(&window, leave);
      type("e");
      QCOMPARE(window.focused(), &answer);
      QTest::keyClick(&window, Qt::Key_Backtab);
    }
    QCOMPARE(answer.text(), "abcdd");
    QCOMPARE(escapes, 0);
  }

  /// The resources touch the window's left edge in the wide arrangement; their ring is drawn inside it there. While a
  /// dropdown's options are open, only the chosen option has a ring, and the dropdown has its own back once they close.
  void theRingStaysInsideTheWindowAndComesOneAtATime() {
    Keys keys("1280x720");
    const QTemporaryDir folder;
    const QString shot = folder.filePath("ring.png");
    const auto ringAt = [&keys, &shot](const nlohmann::json& box, int across) {
      keys.say("shot " + shot.toStdString());
      return isAccent(
          QImage(shot).pixelColor(box["x"].get<int>() + across, box["y"].get<int>() + box["h"].get<int>() / 2));
    };
    keys.say("sample late");
    QVERIFY(keys.tabTo("ClickDate"));
    const nlohmann::json resources = nlohmann::json::parse(keys.say("where ClickDate"));
    QCOMPARE(resources["x"].get<int>(), 0);
    QVERIFY(ringAt(resources, 1));

    keys.say("tap OpenSetupMenu");
    QVERIFY(keys.tabTo("Dropdown10"));
    const nlohmann::json dropdown = nlohmann::json::parse(keys.say("where Dropdown10"));
    QVERIFY(ringAt(dropdown, -4));
    keys.say("key Return");
    QVERIFY(!ringAt(dropdown, -4));
    keys.say("key Escape");
    QVERIFY(ringAt(dropdown, -4));
  }

  void anEarlyGameIsPlayedByKeysAlone_data() {
    QTest::addColumn<QByteArray>("size");
    QTest::newRow("wide") << QByteArray("1280x720");
    QTest::newRow("tall") << QByteArray("720x1280");
  }
  void anEarlyGameIsPlayedByKeysAlone() {
    QFETCH(QByteArray, size);
    Keys keys(size.constData());
    QCOMPARE(keys.focus(), "");
    QVERIFY(keys.tabTo("buttonNewGame"));
    QCOMPARE(keys.say("key Return"), "true");
    keys.say("wait 3");
    QVERIFY(keys.readTheTutorial() > 1);
    // The card hands the focus to what its lesson names.
    QCOMPARE(keys.focus(), "积蓄力量");
    QVERIFY(keys.tabTo("积蓄力量"));
    keys.say("key space Return space");
    QCOMPARE(keys.say("get mana"), "3");
    // What an hour of gathering and building would bring.
    for (const char* line : {"set MajoLevel 1", "set mana 10000", "set science 10000", "wait 1"}) keys.say(line);
    keys.readTheTutorial();
    QVERIFY(keys.tabTo("ScienceSelect"));
    keys.say("key Return");
    keys.say("wait 1");
    QVERIFY(keys.tabTo("食物采集"));
    keys.say("key Return");
    QVERIFY(keys.player.record().done(Tech::食物采集));
  }

  /// Tab walks the dialog's controls first, in the order that the driver lists them, and wraps; once a dialog closes,
  /// the focus is back on what opened it, in any shape of window.
  void tabWalksTheOpenDialogFirstAndComesBackToItsOpener() {
    Keys keys("1280x720");
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.tabTo("OpenSetupMenu"));
    keys.say("key Return");
    QVERIFY(keys.player.sees("SetupMenu"));
    const std::vector<std::string> listed = keys.screen();
    QVERIFY(listed.size() > 5);
    std::vector<std::string> walked;
    for (std::size_t tab = 0; tab < listed.size(); ++tab) {
      walked.push_back(keys.focus());
      keys.say("key Tab");
    }
    QCOMPARE(walked, listed);
    QCOMPARE(keys.focus(), listed.front());
    keys.say("key Shift+Tab");
    QCOMPARE(keys.focus(), listed.back());

    // Beside the dialog, the wide arrangement leaves the resources within reach; the tall one covers them.
    QCOMPARE(listed.back(), "ClickDate");
    keys.say("key Tab Tab");
    QCOMPARE(keys.focus(), listed[1]);
    qputenv("KELVORAN_SHOT_SIZE", "720x1280");
    QCOMPARE(keys.focus(), listed[1]);
    // A confirm box over the settings gives the focus back to its own opener, and the settings then to theirs.
    QVERIFY(keys.tabTo("OpenDelete1"));
    keys.say("key Return");
    // 关闭 stands first in every dialog's head.
    QCOMPARE(keys.focus(), "Close");
    QVERIFY(keys.player.sees("Delete1"));
    keys.say("key Escape");
    QCOMPARE(keys.focus(), "OpenDelete1");
    keys.say("key Escape");
    QVERIFY(!keys.player.sees("SetupMenu"));
    QCOMPARE(keys.focus(), "OpenSetupMenu");
  }

  /// Up and Down go from row to row of a list or a grid, End and Home scroll a list to its ends, and Left and Right
  /// move a slider by a twentieth of its range, or go across a grid.
  void arrowsAndPagesMoveThroughAListAndASlider() {
    Keys keys("720x1280");
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.tabTo("饲养蝙蝠"));
    keys.say("key Down");
    QCOMPARE(keys.focus(), "培养哥布林");
    keys.say("key Up Up");
    QCOMPARE(keys.focus(), "饲养史莱姆");
    QCOMPARE(keys.say("where 怪人开发部"), R"({"error":"not drawn: 怪人开发部"})");
    keys.say("key End");
    QVERIFY(keys.say("where 怪人开发部").starts_with(R"({"x":)"));
    keys.say("key Home");
    QCOMPARE(keys.say("where 怪人开发部"), R"({"error":"not drawn: 怪人开发部"})");
    keys.say("key PageDown");
    QCOMPARE(keys.say("where 饲养史莱姆"), R"({"error":"not drawn: 饲养史莱姆"})");

    keys.say("set SoundV -30");
    keys.say("tap OpenSetupMenu");
    QVERIFY(keys.tabTo("Vol"));
    keys.say("key Right Right Left");
    QCOMPARE(keys.say("get SoundV"), "-28.5");
    // A dropdown opens its options at the chosen one, as a tap does.
    QCOMPARE(keys.say("get Set10"), "0");
    QVERIFY(keys.tabTo("Dropdown10"));
    keys.say("key Return Down Return");
    QCOMPARE(keys.say("get Set10"), "1");
    QCOMPARE(keys.focus(), "Dropdown10");
    // The settings' buttons stand in a grid of two columns.
    QVERIFY(keys.tabTo("OpenTeachList"));
    keys.say("key Down");
    QCOMPARE(keys.focus(), "DoShowNews");
    keys.say("key Right");
    QCOMPARE(keys.focus(), "OpenADAllowMenu");
    keys.say("key Up Left");
    QCOMPARE(keys.focus(), "OpenTeachList");
  }

  /// Escape closes what was opened last, and never the tutorial or the start panel.
  void escapeClosesWhatWasOpenedLast() {
    Keys keys("1280x720");
    keys.say("key Escape");
    QVERIFY(keys.player.sees("StartPanel"));
    keys.say("tap buttonNewGame");
    keys.say("wait 3");
    QVERIFY(keys.player.canTap("TeachMenu/NextButton"));
    keys.say("key Escape");
    QVERIFY(keys.player.canTap("TeachMenu/NextButton"));
    keys.readTheTutorial();

    keys.say("tap 积蓄力量help");
    QVERIFY(keys.player.sees("helpPanel"));
    keys.say("tap OpenSetupMenu");
    keys.say("tap OpenDelete1");
    QVERIFY(keys.player.sees("Delete1"));
    keys.say("key Escape");
    QVERIFY(!keys.player.sees("Delete1"));
    QVERIFY(keys.player.sees("SetupMenu"));
    keys.say("key Escape");
    QVERIFY(!keys.player.sees("SetupMenu"));
    QVERIFY(keys.player.sees("helpPanel"));
    keys.say("key Escape");
    QVERIFY(!keys.player.sees("helpPanel"));
  }
};

}  // namespace kelvoran

QTEST_MAIN(kelvoran::KeyboardTest)
#include "keyboard_test.moc"
