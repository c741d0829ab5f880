#include <QRegularExpression>
#include <QTest>
#include <set>

// The meta-object compiler cannot read the Chinese names of the game's items.
#ifndef Q_MOC_RUN
#include "core/main_controller.h"
#include "desktop/window.h"
#include "drive/player.h"
#include "drive/records.h"
#include "drive/window_camera.h"
#include "governance/restart.h"
#include "interface/setup.h"
#include "research/science_list.h"
#endif

namespace kelvoran {
namespace {

std::string nameOf(const Control& control) {
  const Control* named = &control;
  while (named->name().empty() && named->parent()) named = named->parent();
  return named == &control ? named->name() : cat("a control in ", named->name());
}

/// The tabs and the panels that cover them, opened one after another as a player would open them.
constexpr const char* openers[] = {
    "ScienceSelect", "TacticsSelect", "PoliticsSelect", "MiracleSelect", "EpicSelect",
    "MainSelect",    "OpenSetupMenu", "OpenMainWindow", "ExitLife",      "SetupMenu/Close",
};

}  // namespace

class ReachTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

 private Q_SLOTS:
  void initTestCase() { prepareWindows(); }
  void init() { QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths)")); }

  void whatThePlayerCanReachATapReaches_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("late");
    for (const QSize size : {QSize(720, 1'280), QSize(1'280, 720), QSize(1'920, 1'080), QSize(768, 1'024),
                             QSize(1'024, 768), QSize(1'000, 1'000), QSize(961, 720), QSize(1'280, 800),
                             QSize(1'440, 900), QSize(2'560, 1'080), QSize(3'440, 1'440)}) {
      for (const bool late : {false, true}) {
        QTest::addRow("%dx%d, %s", size.width(), size.height(), late ? "late" : "new") << size << late;
      }
    }
  }
  /// Every control that the window offers, drawn or scrolled away in its list, takes a tap once it is brought into
  /// view, in every tab and behind every panel that covers them.
  void whatThePlayerCanReachATapReaches() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    Player player;
    Window window;
    window.resize(size);
    window.setRoot(player.game().root());
    player.game().onReload([&] { window.setRoot(player.game().root()); });
    if (late) player.record() = lateRecord();
    player.tap("buttonNewGame");
    player.wait(late ? 1 : 3);

    std::set<std::string> faults;
    int looks = 0;
    const auto look = [&](std::string_view after) {
      ++looks;
      const std::vector<Reach> reach = window.reach();
      QVERIFY2(!reach.empty(), cat("nothing within reach after ", after).c_str());
      for (const Reach& listed : reach) {
        const Aim aim = window.aimAt(*listed.control);
        if (aim.point) continue;
        faults.insert(cat(nameOf(*listed.control), " after ", after, ": covered by ",
                          aim.cover ? nameOf(*aim.cover) : "nothing, yet not in sight"));
      }
    };
    look("the start");
    for (int page = 0; page < 10 && player.canTap("TeachMenu/NextButton"); ++page) {
      player.tap("TeachMenu/NextButton");
      player.wait(1);
      look("a page of the tutorial");
    }
    for (const char* opener : openers) {
      if (!player.canTap(opener)) continue;
      player.tap(opener);
      player.wait(1);
      look(opener);
    }
    player.game().onReload({});
    for (const std::string& fault : faults) qInfo().noquote() << QString::fromStdString(fault);
    QVERIFY2(faults.empty(), cat(faults.size(), " faults, listed above").c_str());
    QVERIFY(looks > 3);
  }

  void withTheHelpOpenEveryRowCanStillBeTapped_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(720, 1'280), QSize(768, 1'024), QSize(1'000, 1'000), QSize(1'024, 768),
                             QSize(1'280, 720), QSize(2'560, 1'080)}) {
      QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
  }
  /// The help opened over a late round leaves every row of every tab, and of the dialogs that fill the list's room,
  /// within a tap: the list ends above the help, or a dialog over the whole screen makes room for it.
  void withTheHelpOpenEveryRowCanStillBeTapped() {
    QFETCH(QSize, size);
    Player player;
    Window window;
    window.resize(size);
    window.setRoot(player.game().root());
    player.record() = lateRecord();
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.wait(1);
    player.tap("饲养史莱姆help");
    std::set<std::string> faults;
    // Every control that the scene offers within the part that is open, whether its list shows it now or not.
    const auto look = [&](std::string_view opened, const Control& part) {
      QVERIFY2(player.sees("helpPanel"), cat("the help closed with ", opened).c_str());
      for (Control* control : reachableControls(player.game().root())) {
        if (!control->isWithin(part)) continue;
        const Aim aim = window.aimAt(*control);
        if (aim.point) continue;
        faults.insert(cat(nameOf(*control), " in ", opened, ": covered by ",
                          aim.cover ? nameOf(*aim.cover) : "nothing, yet not in sight"));
      }
    };
    const Control& tabs = player.links().useMain.SBottom;
    for (const char* tab :
         {"MainSelect", "ScienceSelect", "TacticsSelect", "PoliticsSelect", "EngineerSelect", "ReligionSelect",
          "ElectricSelect", "MiracleSelect", "MemorySelect", "OverlordSelect", "PandaemoniumSelect", "EpicSelect"}) {
      player.tap(tab);
      look(tab, tabs);
    }
    player.tap("ScienceSelect");
    player.tap("ShowScienceList");
    look("科技一览", player.links().useScienceList.dialog);
    player.tap("ScienceList/Close");
    player.tap("OpenSetupMenu");
    look("设置", player.links().useSetup.SetupMenu);
    player.tap("SetupMenu/Close");
    // Its first card's topic is long, and the help then stands over the upper half of a tall window.
    player.links().useRestart.Restart世界大战();
    player.press("经验计算方法help");
    look("时之沙", player.links().useRestart.ReStartMenu);
    for (const std::string& fault : faults) qInfo().noquote() << QString::fromStdString(fault);
    QVERIFY2(faults.empty(), cat(faults.size(), " faults, listed above").c_str());
  }

  /// Behind the settings nothing of the tab can be tapped, and the refusal names them; once they are closed, a row far
  /// down the list is scrolled to and tapped.
  void theDriverTapsAsAPlayersHand() {
    qputenv("KELVORAN_SHOT_SIZE", "1280x720");
    Player player;
    WindowCamera camera;
    const auto say = [&](std::string_view line) { return runCommand(player, line, &camera); };
    for (const char* line : {"sample late", "wait 1", "tap OpenSetupMenu", "set power 1000000000"}) {
      QCOMPARE(say(line), "true");
    }
    const std::string behindSettings = say("screen");
    QVERIFY(behindSettings.find("\"Toggle1\"") != std::string::npos);
    QVERIFY(behindSettings.find("怪人开发部") == std::string::npos);
    QVERIFY(behindSettings.find("MainSelect") == std::string::npos);
    QCOMPARE(say("tap 怪人开发部"), R"({"error":"covered by SetupMenu: 怪人开发部"})");
    QCOMPARE(say("get KaijinLevel"), "45");

    QCOMPARE(say("tap SetupMenu/Close"), "true");
    QCOMPARE(say("where 怪人开发部"), R"({"error":"not drawn: 怪人开发部"})");
    QVERIFY(say("screen").find("\"怪人开发部\"") != std::string::npos);
    QCOMPARE(say("tap 怪人开发部"), "true");
    QCOMPARE(say("get KaijinLevel"), "46");
    QVERIFY(say("where 怪人开发部").starts_with(R"({"x":)"));
    qunsetenv("KELVORAN_SHOT_SIZE");
  }
};

}  // namespace kelvoran

QTEST_MAIN(kelvoran::ReachTest)
#include "reach_test.moc"
