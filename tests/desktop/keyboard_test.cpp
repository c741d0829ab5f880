#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cmath>
#include <deque>
#include <set>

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

/// Either colour of the focus ring.
bool isRing(const QColor& colour) {
  return std::ranges::any_of(std::array{theme::focusRingDeep, theme::focusRingLight}, [&colour](const QColor& ring) {
    return std::abs(colour.red() - ring.red()) + std::abs(colour.green() - ring.green()) +
               std::abs(colour.blue() - ring.blue()) <
           60;
  });
}

/// How far apart two colours stand to the eye, from 1 (alike) to 21 (black on white).
double contrast(const QColor& one, const QColor& other) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double channel) {
      return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
  };
  const double first = luminance(one);
  const double second = luminance(other);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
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
  /// Tabs on to the tab bar and walks it by the arrows to the tab, as a player looks for it.
  bool tabToTab(std::string_view name) {
    static const std::set<std::string> bar{"MainSelect",     "ScienceSelect",  "TacticsSelect",      "PoliticsSelect",
                                           "EngineerSelect", "ReligionSelect", "ElectricSelect",     "MiracleSelect",
                                           "MemorySelect",   "OverlordSelect", "PandaemoniumSelect", "EpicSelect"};
    for (std::size_t tabs = 0; tabs <= screen().size() && !bar.contains(focus()); ++tabs) say("key Tab");
    for (const char* arrow : {"key Right", "key Left"}) {
      for (std::size_t steps = 0; steps <= bar.size(); ++steps) {
        if (focus() == name) return true;
        say(arrow);
      }
    }
    return false;
  }
  nlohmann::json where(std::string_view name) { return nlohmann::json::parse(say(cat("where ", name))); }
  /// Opens the overview of the research, 科技一览, by keys from its button on the science tab.
  bool opensTheResearchOverview() {
    if (!tabToTab("ScienceSelect")) return false;
    say("key Return");
    if (!tabTo("ShowScienceList")) return false;
    say("key Return");
    say("wait 1");
    return true;
  }
  /// Starts a new game, as a player who has gathered enough to research, and researches 食物采集 by keys; its row goes.
  bool researchesTheFirstTechnologyByKeys() {
    say("key Return");
    say("wait 3");
    readTheTutorial();
    for (const char* line : {"set MajoLevel 1", "set mana 10000", "set science 10000", "wait 1"}) say(line);
    readTheTutorial();
    if (!tabToTab("ScienceSelect")) return false;
    say("key Return");
    say("wait 1");
    if (!tabTo("食物采集")) return false;
    say("key Return");
    return true;
  }
  /// Whether a shot of the window shows the ring at the focused control's left.
  bool focusRinged() {
    const QTemporaryDir folder;
    const QString shot = folder.filePath("ring.png");
    say("shot " + shot.toStdString());
    const nlohmann::json box = where(focus());
    return box.contains("x") &&
           isRing(QImage(shot).pixelColor(box["x"].get<int>() - 3, box["y"].get<int>() + box["h"].get<int>() / 2));
  }
  /// Whether the focused control is drawn whole within the window, as high as a row of the list is.
  bool focusInSight(int rowHeight, int windowHeight) {
    const nlohmann::json box = where(focus());
    return box.contains("y") && box["y"].get<int>() >= 0 && box["y"].get<int>() + box["h"].get<int>() <= windowHeight &&
           box["h"].get<int>() >= rowHeight - 1;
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
      return isRing(window.picture().pixelColor(QPointF(box.left() - 4, box.center().y()).toPoint()));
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

    // A click on the empty background hides it too, and leaves the focus where it was.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(700, 1'260));
    QVERIFY(!ringed(first));
    QCOMPARE(taps, (std::array{2, 1}));
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(window.focused(), &second);
    QVERIFY(ringed(second));
  }

  /// Options that a click opened and keys then walked, chosen by Return or left by Escape, leave the ring on their
  /// dropdown: the player is on the keys now and must see where the next one goes.
  void optionsThatAClickOpenedAndKeysClosedLeaveTheRingOnTheirDropdown() {
    Control dropdown(Kind::dropdown);
    Panel panel;
    Stack root;
    root.add(panel.add({dropdown.setOptions({"甲", "乙", "丙"}).size(300, 100)}));
    Window window;
    window.resize(720, 1'280);
    window.setRoot(root);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto ringed = [&window, &dropdown] {
      const QRectF box = window.boxOf(dropdown);
      return isRing(window.picture().pixelColor(QPointF(box.left() - 4, box.center().y()).toPoint()));
    };
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
      QTest::mouseClick(&window, Qt::LeftButton, {}, window.boxOf(dropdown).center().toPoint());
      QVERIFY(!ringed());
      QTest::keyClick(&window, Qt::Key_Down);
      QTest::keyClick(&window, closing);
      QCOMPARE(dropdown.value(), 1);
      QCOMPARE(window.focused(), &dropdown);
      QVERIFY2(ringed(), closing == Qt::Key_Return ? "after Return" : "after Escape");
    }
  }

  /// While the options are open the focus is on them, at the chosen one and then where the keys go, and they alone are
  /// within reach; a click on one leaves the focus on its dropdown, as a key that chose it does, and not on the first
  /// control of the screen.
  void theOptionsHaveTheFocusWhileOpenAndAClickOnOneLeavesItOnTheDropdown() {
    Button before;
    Control dropdown(Kind::dropdown);
    Panel panel;
    Stack root;
    root.add(panel.add({before.onAction([] {}).size(300, 100),
                        dropdown.setOptions({"甲", "乙", "丙"}).onAction([] {}).size(300, 100)}));
    Window window;
    window.resize(720, 1'280);
    window.setRoot(root);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(&window, Qt::LeftButton, {}, window.boxOf(dropdown).center().toPoint());
    const auto focusedText = [&window] { return window.focused() ? window.focused()->text() : std::string(); };
    QCOMPARE(focusedText(), "甲");
    QTest::keyClick(&window, Qt::Key_Down);
    QCOMPARE(focusedText(), "乙");
    const std::vector<Reach> options = window.reach();
    const auto last = std::ranges::find(options, "丙", [](const Reach& option) { return option.control->text(); });
    QVERIFY(last != options.end());
    QVERIFY(std::ranges::none_of(options, [&](const Reach& option) { return option.control == &before; }));
    QTest::mouseClick(&window, Qt::LeftButton, {}, window.boxOf(*last->control).center().toPoint());
    QCOMPARE(dropdown.value(), 2);
    QCOMPARE(window.focused(), &dropdown);
  }

  /// Whatever the face of the button and the surface it stands on, the ring's inner line stands out from the face and
  /// its outer line from the surface, so that it is seen apart from both.
  void theRingStandsOutOnEveryFaceAndSurface() {
    std::deque<Control> buttons;
    const auto face = [&buttons](Control& surface, auto dress) {
      surface.add(dress(buttons.emplace_back(Kind::button).onAction([] {}).size(200, 80)));
    };
    Stack root;
    Panel page;
    root.add(page.spacing(40));
    for (const Look look : {Look::card, Look::sheet}) {
      Control& surface = buttons.emplace_back(Kind::grid).look(look).columns(3).spacing(40).padding(40);
      page.add(surface);
      for (const Scheme scheme :
           {Scheme::white, Scheme::red, Scheme::green, Scheme::yellow, Scheme::grey, Scheme::faded, Scheme::blue}) {
        face(surface, [scheme](Control& button) -> Control& { return button.setScheme(scheme); });
      }
      for (const Look button : {Look::primary, Look::quiet, Look::help, Look::tab}) {
        face(surface, [button](Control& each) -> Control& { return each.look(button); });
      }
      // The open tab in a bar of its own, since Tab stops at only one tab of a bar.
      Control& bar = buttons.emplace_back(Kind::row);
      surface.add(bar);
      face(bar, [](Control& tab) -> Control& { return tab.look(Look::tab).setOn(true); });
    }
    Window window;
    window.resize(720, 1'280);
    window.setRoot(root);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int tab = 0; tab < 24; ++tab) {
      QTest::keyClick(&window, Qt::Key_Tab);
      const QRectF box = window.boxOf(*window.focused());
      const QImage picture = window.picture();
      const int y = qRound(box.center().y());
      const auto at = [&](int across) { return picture.pixelColor(qRound(box.left()) + across, y); };
      // The inner line is the 2 pixels next to the button, the outer one the 4 beyond.
      const double fromFace = contrast(at(-1), at(4));
      const double fromSurface = contrast(at(-5), at(-14));
      QVERIFY2(
          fromFace >= 3 && fromSurface >= 3,
          qPrintable(
              QString("button %1: %2 from its face, %3 from the surface").arg(tab).arg(fromFace).arg(fromSurface)));
    }
  }

  /// A field that has the focus takes what is typed, as in any program; Tab and Shift+Tab leave it and walk on, and
  /// Enter in a one-line field or Escape ends the typing and keeps the text, after which Escape closes as ever.
  void aFocusedTextFieldTakesWhatIsTyped() {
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
    type("ab");
    QCOMPARE(answer.text(), "ab");

    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(window.focused(), &after);
    type("c");
    QCOMPARE(answer.text(), "ab");
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(window.focused(), &answer);
    type("c");
    QTest::keyClick(&window, Qt::Key_Backtab);
    QCOMPARE(window.focused(), &before);

    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Escape}) {
      QTest::keyClick(&window, Qt::Key_Tab);
      type("d");
      QTest::keyClick(&window, leave);
      QCOMPARE(escapes, 0);
      QCOMPARE(window.focused(), &answer);
      QTest::keyClick(&window, Qt::Key_Escape);
      QCOMPARE(escapes, 1);
      escapes = 0;
      QTest::keyClick(&window, Qt::Key_Backtab);
    }
    QCOMPARE(answer.text(), "abcdd");
  }

  /// The answer that deleting the save asks for is typed as soon as Tab has reached its field.
  void theAnswerToDeletingTheSaveIsTypedOnceTabReachesIt() {
    Keys keys("1280x720");
    keys.say("sample late");
    keys.say("tap OpenSetupMenu");
    keys.say("tap OpenDelete1");
    QVERIFY(keys.tabTo("Q1"));
    keys.say("key a b c");
    QCOMPARE(keys.say("show Q1"), R"({"text":"abc","visible":true,"scheme":0})");
  }

  /// What pushes the focused control out of sight, as rows that open above it, brings it back with its ring; after the
  /// wheel has scrolled it away, which hides the ring, Enter brings it back rather than press it unseen.
  void theFocusedControlIsNeverPressedOutOfSight() {
    int taps = 0;
    std::deque<Control> rows;
    List list;
    Stack root;
    root.add(list);
    for (int row = 0; row < 15; ++row) list.add(rows.emplace_back(Kind::button).onAction([] {}).size(300, 100).hide());
    Control& grow = rows.emplace_back(Kind::button).size(300, 100).onAction([&] {
      ++taps;
      for (int row = 0; row < 15; ++row) rows[static_cast<std::size_t>(row)].show();
    });
    list.add(grow);
    for (int row = 0; row < 20; ++row) list.add(rows.emplace_back(Kind::button).onAction([] {}).size(300, 100));
    Window window;
    window.resize(720, 1'280);
    window.setRoot(root);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto inSight = [&window](const Control& control) { return window.boxOf(control).height() > 99; };
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(window.focused(), &grow);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(taps, 1);
    QVERIFY(inSight(grow));

    QWheelEvent wheel(window.boxOf(grow).center(), window.mapToGlobal(window.boxOf(grow).center()), {}, {0, -2'400},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&window, &wheel);
    for (int frame = 0; frame < 120; ++frame) window.advance(1.0 / 60);
    QVERIFY(!inSight(grow));
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(taps, 1);
    QVERIFY(inSight(grow));
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(taps, 2);
  }

  /// The resources touch the window's left edge in the wide arrangement; their ring is drawn inside it there. While a
  /// dropdown's options are open, only the chosen option has a ring, and the dropdown has its own back once they close.
  void theRingStaysInsideTheWindowAndComesOneAtATime() {
    Keys keys("1280x720");
    const QTemporaryDir folder;
    const QString shot = folder.filePath("ring.png");
    const auto ringAt = [&keys, &shot](const nlohmann::json& box, int across) {
      keys.say("shot " + shot.toStdString());
      return isRing(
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

  /// In a tall window the help stands over the upper half, in front of the resources and the notice below them: the
  /// ring of the resources marks only what shows of them, and leaves the help and the notice as they were.
  void theRingMarksOnlyWhatIsInSight() {
    Keys keys("720x1280");
    const QTemporaryDir folder;
    const std::string without = folder.filePath("without.png").toStdString();
    const std::string with = folder.filePath("with.png").toStdString();
    keys.say("sample late");
    keys.say("tap 饲养史莱姆help");
    keys.say("shot " + without);
    QVERIFY(keys.tabTo("ClickDate"));
    keys.say("shot " + with);
    const QImage before(QString::fromStdString(without));
    const QImage after(QString::fromStdString(with));
    const nlohmann::json resources = keys.where("ClickDate");
    const QPoint beside(resources["x"].get<int>() + 1, resources["y"].get<int>() + 20);
    QVERIFY(!isRing(before.pixelColor(beside)) && isRing(after.pixelColor(beside)));
    for (const char* inFront : {"helpPanel", "NegativeRemind"}) {
      const nlohmann::json box = keys.where(inFront);
      QVERIFY2(box.contains("x"), inFront);
      int changed = 0;
      for (int y = box["y"].get<int>(); y < box["y"].get<int>() + box["h"].get<int>(); ++y) {
        for (int x = box["x"].get<int>(); x < box["x"].get<int>() + box["w"].get<int>(); ++x) {
          if (before.pixel(x, y) != after.pixel(x, y)) ++changed;
        }
      }
      QVERIFY2(changed == 0, cat(changed, " pixels of ", inFront, " under the ring").c_str());
    }
  }

  void anEarlyGameIsPlayedByKeysAlone_data() {
    QTest::addColumn<QByteArray>("size");
    QTest::newRow("wide") << QByteArray("1280x720");
    QTest::newRow("tall") << QByteArray("720x1280");
  }
  void anEarlyGameIsPlayedByKeysAlone() {
    QFETCH(QByteArray, size);
    Keys keys(size.constData());
    QCOMPARE(keys.say("key Return"), "true");
    keys.say("wait 3");
    QVERIFY(keys.readTheTutorial() > 1);
    // The card hands the focus to what its lesson names.
    QCOMPARE(keys.focus(), "积蓄力量");
    QVERIFY(keys.tabTo("积蓄力量"));
    keys.say("key space Return space");
    QCOMPARE(keys.say("get mana"), "3");
    // The lesson that ten power brings gives the focus back to where the player was as it closes.
    keys.say("key space space space space space space space");
    keys.say("wait 1");
    QVERIFY(keys.readTheTutorial() > 0);
    QCOMPARE(keys.focus(), "积蓄力量");
    // What an hour of gathering and building would bring.
    for (const char* line : {"set MajoLevel 1", "set mana 10000", "set science 10000", "wait 1"}) keys.say(line);
    keys.readTheTutorial();
    QVERIFY(keys.tabToTab("ScienceSelect"));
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

  void aDialogOpenedFromADialogGivesTheFocusBackToItsOpener_data() {
    QTest::addColumn<QByteArray>("size");
    for (const char* size : {"1366x768", "1024x768", "720x1280"}) QTest::newRow(size) << QByteArray(size);
  }
  /// 存档管理 and 帮助 hide the settings while they are open; closed by keys, they give the focus back to their own
  /// button, wherever the focus went within them meanwhile.
  void aDialogOpenedFromADialogGivesTheFocusBackToItsOpener() {
    QFETCH(QByteArray, size);
    Keys keys(size.constData());
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.tabTo("OpenSetupMenu"));
    keys.say("key Return");
    for (const char* opener : {"OpenSaveMenu", "OpenTeachList"}) {
      QVERIFY(keys.tabTo(opener));
      keys.say("key Return");
      QVERIFY(!keys.player.sees("SetupMenu"));
      QCOMPARE(keys.focus(), "Close");
      keys.say("key Tab");
      keys.say("key Escape");
      QVERIFY(keys.player.sees("SetupMenu"));
      QCOMPARE(keys.focus(), opener);
    }
    keys.say("key Escape");
    QCOMPARE(keys.focus(), "OpenSetupMenu");
  }

  void theHelpClosedByKeysGivesTheFocusBackToWhatShowedIt_data() {
    aDialogOpenedFromADialogGivesTheFocusBackToItsOpener_data();
  }
  /// The help closed by Escape from its own 关闭 gives the focus back to the "?" that showed it, brought back into
  /// sight: in the production tab, where End has scrolled it away meanwhile, and in the overview of the research.
  void theHelpClosedByKeysGivesTheFocusBackToWhatShowedIt() {
    QFETCH(QByteArray, size);
    Keys keys(size.constData());
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.tabTo("玛丹特help"));
    const int rowHeight = keys.where("玛丹特help")["h"].get<int>();
    keys.say("key Return");
    QVERIFY(keys.player.sees("helpPanel"));
    keys.say("key End");
    QVERIFY(keys.focus() != "玛丹特help");
    QVERIFY(keys.tabTo("Close"));
    keys.say("key Escape");
    QVERIFY(!keys.player.sees("helpPanel"));
    QCOMPARE(keys.focus(), "玛丹特help");
    QVERIFY(keys.focusInSight(rowHeight, size.split('x')[1].toInt()));

    QVERIFY(keys.opensTheResearchOverview());
    QVERIFY(keys.tabTo("ShowScience1"));
    keys.say("key Return");
    QVERIFY(keys.player.sees("helpPanel"));
    QVERIFY(keys.tabTo("helpPanel/Close"));
    keys.say("key Escape");
    QVERIFY(!keys.player.sees("helpPanel"));
    QCOMPARE(keys.focus(), "ShowScience1");
  }

  /// The help is read where it stands: in a tall window over the foot of the resources, between them and the tabs; in
  /// a wide one in a column of its own, after the rest.
  void tabReadsTheHelpWhereItStands() {
    for (const auto& [size, after, before] : {std::tuple("720x1280", "ClickDate", "MainSelect"),
                                              std::tuple("1366x768", "怪人开发部help", "ScrollButton")}) {
      Keys keys(size);
      keys.say("sample late");
      keys.say("wait 1");
      QVERIFY(keys.tabTo("玛丹特help"));
      keys.say("key Return");
      QVERIFY(keys.player.sees("helpPanel"));
      QVERIFY(keys.tabTo(after));
      keys.say("key Tab");
      QCOMPARE(keys.focus(), "Close");
      keys.say("key Tab");
      QCOMPARE(keys.focus(), before);
      keys.say("key Shift+Tab Shift+Tab");
      QCOMPARE(keys.focus(), after);
    }
  }

  /// A key that scrolls acts on the list that holds the focus: with the focus on the help's 关闭 over the overview of
  /// the research, on the help's text, and the overview stays where it was.
  void aKeyThatScrollsActsOnTheListThatHoldsTheFocus() {
    Keys keys("720x1280");
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.opensTheResearchOverview());
    QVERIFY(keys.tabTo("ShowScience1"));
    keys.say("key Return");
    QVERIFY(keys.tabTo("helpPanel/Close"));
    const nlohmann::json row = keys.where("ShowScience1");
    for (const char* key : {"PageDown", "End", "PageUp", "Home"}) {
      keys.say(cat("key ", key));
      QCOMPARE(keys.focus(), "helpPanel/Close");
      QCOMPARE(keys.where("ShowScience1").dump(), row.dump());
    }
  }

  /// The driver's window follows what its frames bring, as on screen, and not only when it is asked: where Escape sends
  /// the focus is the same whether or not the focus is asked in between, and the ring that comes back once what took a
  /// researched row's place has had its while shows in a shot.
  void theDriversWindowFollowsItsFramesAsOnScreen() {
    std::vector<std::string> ends;
    for (const bool asked : {false, true}) {
      Keys keys("1366x768");
      keys.say("sample late");
      keys.say("wait 1");
      QVERIFY(keys.tabTo("OpenSetupMenu"));
      keys.say("key Return");
      QVERIFY(keys.tabTo("OpenSaveMenu"));
      for (const char* line : {"key Return", "wait 1", "key Escape", "wait 1"}) {
        keys.say(line);
        if (asked) keys.focus();
      }
      ends.push_back(keys.focus());
    }
    QCOMPARE(ends.front(), ends.back());

    Keys keys("1280x720");
    QVERIFY(keys.researchesTheFirstTechnologyByKeys());
    keys.say("wait 1");
    QVERIFY(keys.focusRinged());
  }

  /// The row of a researched technology goes, and nothing comes in its place: the focus waits on what stands there,
  /// without its ring, only until the game's next refresh has shown what it brings.
  void theFocusWaitsForWhatComesInAPlaceUntilTheGamesRefresh() {
    Keys keys("1280x720");
    QVERIFY(keys.researchesTheFirstTechnologyByKeys());
    QVERIFY(!keys.focusRinged());
    // The ring is drawn at the window's next frame.
    keys.say("refresh");
    keys.say("wait 0.05");
    QVERIFY(keys.focusRinged());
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
    // Alt+Down opens them too, and Alt+Up closes them on the option that the keys went to.
    keys.say("key Alt+Down Up Alt+Up");
    QCOMPARE(keys.say("get Set10"), "0");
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

  /// Home and End go to the ends of what has ends of its own: the first and last tab of the bar, and a slider's or a
  /// dropdown's ends, which they set as a player's move does, as PageUp and PageDown move a slider by a fifth of its
  /// range; the focus stays.
  void homeAndEndGoToTheEndsOfATabBarASliderAndADropdown() {
    Keys keys("720x1280");
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.tabToTab("MainSelect"));
    keys.say("key Down");
    QCOMPARE(keys.focus(), "ElectricSelect");
    keys.say("key Home");
    QCOMPARE(keys.focus(), "MainSelect");
    keys.say("key End");
    QCOMPARE(keys.focus(), "EpicSelect");

    keys.say("set SoundV -20");
    keys.say("tap OpenSetupMenu");
    QVERIFY(keys.tabTo("Vol"));
    for (const auto& [key, volume] : {std::pair("End", "0.0"), std::pair("Home", "-30.0"), std::pair("PageUp", "-24.0"),
                                      std::pair("PageDown", "-30.0")}) {
      keys.say(cat("key ", key));
      QCOMPARE(keys.say("get SoundV"), volume);
      QCOMPARE(keys.focus(), "Vol");
    }
    QVERIFY(keys.tabTo("Dropdown10"));
    for (const auto& [key, option] : {std::pair("End", "2"), std::pair("Home", "0")}) {
      keys.say(cat("key ", key));
      QCOMPARE(keys.say("get Set10"), option);
      QCOMPARE(keys.focus(), "Dropdown10");
    }
  }

  /// A key that scrolls takes the focus along to what it brings into sight, so that Enter never presses a hidden
  /// control: in the production tab and in the overview of the research.
  void aKeyThatScrollsTakesTheFocusIntoSight() {
    Keys keys("1280x720");
    keys.say("sample late");
    keys.say("wait 1");
    for (const bool overview : {false, true}) {
      if (overview) {
        QVERIFY(keys.opensTheResearchOverview());
      }
      const std::string first = overview ? "ShowScience1" : "玛丹特help";
      QVERIFY(keys.tabTo(first));
      const int rowHeight = keys.where(first)["h"].get<int>();
      for (const char* key : {"End", "PageUp", "Home", "PageDown", "PageDown", "End"}) {
        keys.say(cat("key ", key));
        QVERIFY2(keys.focusInSight(rowHeight, 720), key);
      }
      QVERIFY(keys.focus() != first);
    }
  }

  /// In a list too short to scroll, as in the early game and the late research tab, the keys that scroll go to its
  /// first and last lines all the same.
  void theKeysThatScrollGoToTheEndsOfAShortList() {
    Keys early("1280x720");
    early.say("key Return");
    early.say("wait 3");
    early.readTheTutorial();
    early.say("set power 100");
    early.say("wait 1");
    early.readTheTutorial();
    early.say("press 驯服史莱姆");
    early.say("wait 1");
    QVERIFY(early.tabTo("积蓄力量"));
    Keys late("1280x720");
    late.say("sample late");
    late.say("wait 1");
    QVERIFY(late.tabToTab("ScienceSelect"));
    late.say("key Return");
    late.say("wait 1");
    QVERIFY(late.tabTo("ChakraButton"));
    for (auto [keys, first, last] :
         {std::tuple(&early, "积蓄力量", "饲养史莱姆"), std::tuple(&late, "ChakraButton", "ShowScienceList")}) {
      for (const auto& [key, to] : {std::pair("End", last), std::pair("Home", first), std::pair("PageDown", last),
                                    std::pair("PageUp", first), std::pair("PageDown", last)}) {
        keys->say(cat("key ", key));
        QCOMPARE(keys->focus(), to);
      }
    }
  }

  /// Up and Down go to the line above or below, to the control under the same x; Left and Right go along the line.
  void upAndDownKeepTheColumnAndLeftAndRightTheLine() {
    Keys keys("1280x720");
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.tabTo("积蓄力量"));
    keys.say("key Down");
    QCOMPARE(keys.focus(), "bottonMadant");
    keys.say("key Right Down");
    QCOMPARE(keys.focus(), "资本主义之力help");
    keys.say("key Left Up Up");
    QCOMPARE(keys.focus(), "积蓄力量");

    // A project's row: its three steps, 全部 and its "?".
    QVERIFY(keys.tabToTab("EngineerSelect"));
    keys.say("key Return");
    QVERIFY(keys.tabTo("Engineer1Auto"));
    keys.say("key Down");
    QCOMPARE(keys.focus(), "Engineer2Auto");
    keys.say("key Left Up");
    QCOMPARE(keys.focus(), "SwitchEngineer(14)");
    keys.say("key Right Right");
    QCOMPARE(keys.focus(), "脚手架help");
  }

  /// Out of a list, or past its first line, an arrow goes to the nearest control that lies that way, and stays where
  /// none does: from the ticker, from the head of a dialog, into the tab bar at its open tab.
  void anArrowGoesToTheNearestControlThatWayOrStays() {
    Keys keys("1000x1000");
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.tabTo("ScrollButton"));
    const auto walk = [&keys](const std::vector<std::pair<const char*, const char*>>& steps) {
      for (const auto& [key, to] : steps) {
        keys.say(cat("key ", key));
        QCOMPARE(keys.focus(), to);
      }
    };
    walk({{"Up", "ScrollButton"}, {"Down", "ClickDate"}, {"Up", "ScrollButton"}, {"Right", "OpenSetupMenu"}});
    keys.say("key Return");
    walk({{"Up", "Close"}, {"Escape", "OpenSetupMenu"}});
    QVERIFY(keys.tabTo("积蓄力量"));
    walk({{"Up", "MainSelect"}, {"Up", "MainSelect"}, {"Down", "ElectricSelect"}});
    QVERIFY(keys.opensTheResearchOverview());
    // 科技一览's head: 关闭 stands over 底部.
    walk({{"Up", "Close"}, {"Down", "ScrollToBottom"}, {"Left", "ScrollToTop"}, {"Up", "Close"}});

    // What stands straight that way comes first: from the memorial's first row, the tab bar far over it rather than
    // the resources near it aslant.
    Keys wide("1280x720");
    wide.say("sample late");
    wide.say("wait 1");
    QVERIFY(wide.tabToTab("MemorySelect"));
    wide.say("key Return Tab");
    QCOMPARE(wide.focus(), "剩余经验");
    wide.say("key Up");
    QCOMPARE(wide.focus(), "MemorySelect");
  }

  /// Out of the help in a column of its own, the arrow back goes to where the keys came into it from, as Escape goes
  /// back to the ? that showed it, not to whatever stands straight that way across the window (the resources, past
  /// the short list of the science tab).
  void anArrowOutOfTheHelpGoesBackWhereTheKeysCameFrom() {
    for (const char* size : {"1366x768", "1920x1080"}) {
      Keys keys(size);
      keys.say("sample late");
      keys.say("wait 1");
      QVERIFY(keys.tabToTab("ScienceSelect"));
      keys.say("key Return");
      keys.say("wait 1");
      QVERIFY(keys.tabTo("精神修炼help"));
      keys.say("key Return");
      QVERIFY(keys.player.sees("helpPanel"));
      keys.say("key Right");
      QCOMPARE(keys.focus(), "Close");
      keys.say("key Left");
      QCOMPARE(keys.focus(), "精神修炼help");
      // By Tab, from the list's last row, which the help stands after.
      QVERIFY(keys.tabTo("ShowScienceList"));
      keys.say("key Tab");
      QCOMPARE(keys.focus(), "Close");
      keys.say("key Left");
      QCOMPARE(keys.focus(), "ShowScienceList");
      // The way that the keys did not come leads on as before: up from 关闭 to nothing, and it stays.
      keys.say("key Tab Up");
      QCOMPARE(keys.focus(), "Close");
    }
  }

  /// In a grid of two columns, as the overview of the research is in a wide window, Up and Down keep the column.
  void upAndDownKeepTheColumnOfAGrid() {
    Keys keys("1280x720");
    keys.say("sample late");
    keys.say("wait 1");
    QVERIFY(keys.opensTheResearchOverview());
    QVERIFY(keys.tabTo("ShowScience1"));
    QVERIFY(keys.where("ShowScience2")["x"].get<int>() > keys.where("ShowScience1")["x"].get<int>());
    keys.say("key Down");
    QCOMPARE(keys.focus(), "ShowScience3");
    keys.say("key Right Down");
    QCOMPARE(keys.focus(), "ShowScience6");
    keys.say("key Up Up");
    QCOMPARE(keys.focus(), "ShowScience2");
  }

  /// Where the focused control goes and another takes its place, the focus goes to that one, or else to its nearest
  /// neighbour in the same panel: taming a creature offers the next, and choosing a life in a new life changes the
  /// dialog.
  void theFocusGoesToWhatTakesTheControlsPlace() {
    Keys keys("1280x720");
    keys.say("tap buttonNewGame");
    keys.say("wait 3");
    keys.readTheTutorial();
    keys.say("set power 100");
    keys.say("wait 1");
    keys.readTheTutorial();
    if (keys.player.sees("helpPanel")) keys.say("key Escape");
    QVERIFY(keys.tabTo("bottonSlmOn"));
    // The real window draws as soon as the key is pressed, and the next creature is offered only at the game's next
    // refresh: the focus waits for what comes in the tamed creature's place, without its ring meanwhile.
    keys.say("key space");
    const nlohmann::json gathering = keys.where("积蓄力量");
    const QTemporaryDir folder;
    const QString shot = folder.filePath("gap.png");
    keys.say("shot " + shot.toStdString());
    QVERIFY(!isRing(QImage(shot).pixelColor(gathering["x"].get<int>() - 3,
                                            gathering["y"].get<int>() + gathering["h"].get<int>() / 2)));
    keys.say("wait 1");
    QCOMPARE(keys.focus(), "bottonBatOn");
    QVERIFY(keys.where("bottonBatOn").contains("x"));
    // The lesson on bats comes in the next frame, before the goblins are offered in their place, where it gives the
    // focus back as it closes.
    keys.say("set power 100");
    keys.say("key space");
    keys.say("wait 0.016");
    QCOMPARE(keys.focus(), "NextButton");
    keys.say("wait 1");
    QVERIFY(keys.readTheTutorial() > 0);
    QCOMPARE(keys.focus(), "bottonGoblinOn");

    Keys late("1280x720");
    late.say("sample late");
    late.say("wait 1");
    QVERIFY(late.tabTo("OpenSetupMenu"));
    late.say("key Return");
    QVERIFY(late.tabTo("OpenMainWindow"));
    late.say("key Return");
    QVERIFY(late.tabTo("SelectType(史莱姆)"));
    late.say("key Return");
    late.say("wait 1");
    QVERIFY(!late.player.canTap("SelectType(史莱姆)"));
    QCOMPARE(late.focus(), "NextButton");
  }

  /// While a dropdown's options are open, the focus is on the option where the ring is, and only the options take a
  /// tap, as in the window: the driver names them by their text, finds them where they are drawn, and a tap on one
  /// chooses it and gives the focus back to the dropdown.
  void theOptionsOfADropdownHaveTheFocusWhileTheyAreOpen() {
    Keys keys("1000x1000");
    keys.say("sample late");
    keys.say("wait 1");
    keys.say("tap OpenSetupMenu");
    QVERIFY(keys.tabTo("Dropdown10"));
    keys.say("key Return");
    QCOMPARE(keys.focus(), "交替");
    keys.say("key Down");
    QCOMPARE(keys.focus(), "文字");
    // Tab walks the options round, and not the ground around them.
    keys.say("key Tab Tab");
    QCOMPARE(keys.focus(), "交替");
    keys.say("key Shift+Tab Shift+Tab");
    QCOMPARE(keys.focus(), "文字");
    QVERIFY(keys.focusRinged());
    QVERIFY(keys.where("文字").contains("px"));
    QCOMPARE(keys.screen(), (std::vector<std::string>{"Menu", "交替", "文字", "图标"}));
    QCOMPARE(keys.say("tap OpenSetupMenu"), R"({"error":"covered by Menu: OpenSetupMenu"})");
    keys.say("tap 图标");
    QCOMPARE(keys.say("get Set10"), "2");
    QCOMPARE(keys.focus(), "Dropdown10");
    QVERIFY(keys.player.canTap("OpenSetupMenu"));
  }

  /// The start panel opens with the focus on its first button, so that Enter plays at once; the ring waits for a key.
  void enterOnTheStartPanelStartsTheGame() {
    Keys keys("1280x720");
    QCOMPARE(keys.focus(), "buttonNewGame");
    const QTemporaryDir folder;
    const QString shot = folder.filePath("start.png");
    keys.say("shot " + shot.toStdString());
    const nlohmann::json box = keys.where("buttonNewGame");
    const auto ringed = [&] {
      return isRing(QImage(shot).pixelColor(box["x"].get<int>() - 3, box["y"].get<int>() + box["h"].get<int>() / 2));
    };
    QVERIFY(!ringed());
    keys.say("key Return");
    QVERIFY(!keys.player.sees("StartPanel"));
  }

  /// The tab bar is one stop of Tab, at the open tab, and the arrows walk its tabs; after Continue the focus is there,
  /// so that the first Tab goes into the open tab.
  void theTabBarIsOneStopAndContinueLeadsToIt() {
    Keys keys("1280x720");
    keys.say("sample late");
    keys.say("close");
    keys.say("relaunch 60");
    QCOMPARE(keys.focus(), "buttonContinue");
    keys.say("key Return");
    QVERIFY(!keys.player.sees("StartPanel"));
    QCOMPARE(keys.focus(), "MainSelect");
    keys.say("key Tab");
    QCOMPARE(keys.focus(), "积蓄力量");
    keys.say("key Shift+Tab Shift+Tab");
    QCOMPARE(keys.focus(), "ClickDate");
    keys.say("key Tab Right");
    QCOMPARE(keys.focus(), "ScienceSelect");
    keys.say("key Tab");
    QCOMPARE(keys.focus(), "积蓄力量");
    // Enter on a tab that the arrows went to opens it, and the bar's stop is then there.
    keys.say("key Shift+Tab Right Right Return");
    QCOMPARE(keys.focus(), "TacticsSelect");
    keys.say("key Tab Shift+Tab");
    QCOMPARE(keys.focus(), "TacticsSelect");
    keys.say("key Shift+Tab Tab");
    QCOMPARE(keys.focus(), "TacticsSelect");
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
