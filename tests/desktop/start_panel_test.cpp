#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "desktop/arrangement.h"
#include "desktop/face.h"
#include "desktop/theme.h"
#include "desktop/window.h"
#include "support/window_pictures.h"

// The meta-object compiler cannot read the Chinese names of the game's items.
#ifndef Q_MOC_RUN
#include <nlohmann/json.hpp>

#include "core/main_controller.h"
#include "drive/player.h"
#include "drive/records.h"
#include "drive/window_camera.h"
#endif

// The start panel in the real window, as a player finds it over each kind of data folder: what it tells, and the
// questions that it asks, read over the title at every shape that it was seen at.
namespace kelvoran {
namespace {

namespace fs = std::filesystem;

const std::vector<QSize> shapes{{720, 1'280}, {768, 1'024},   {1'000, 1'000}, {1'024, 768},
                                {1'280, 720}, {1'920, 1'080}, {2'560, 1'080}, {3'840, 2'160},
                                {900, 1'400}, {1'100, 700},   {1'366, 768},   {800, 600}};

/// What the data folder holds as the game is launched, and what the player opens on the start panel.
struct Folder {
  const char* holds;
  std::function<void(Player&, const Path&)> arrange;
  const char* opens = nullptr;
};

void playAndLeave(Player& player, const Path& /*folder*/) {
  player.record() = earlyRecord();
  player.tap("buttonNewGame");
  player.wait(6);
  player.relaunch(0);
}

const std::vector<Folder> folders{
    {"nothing", [](Player&, const Path&) {}},
    {"a save", playAndLeave},
    {"a save and an old backup",
     [](Player& player, const Path& folder) {
       playAndLeave(player, folder);
       std::ofstream(folder / "Save" / "SaveDate2.sav").put('x');
       player.relaunch(0);
     }},
    {"a save and an old backup", nullptr, "OpenOldBackup"},
    {"a folder in the save's place",
     [](Player& player, const Path& folder) {
       fs::create_directories(folder / "Save" / "SaveDataV2.sav");
       player.relaunch(0);
     }},
    {"a file in the folder's place",
     [](Player& player, const Path& folder) {
       std::ofstream(folder / "Save").put('x');
       player.relaunch(0);
     }},
    {"a file in the folder's place", nullptr, "buttonNewGame"},
    {"a link in the save's place",
     [](Player& player, const Path& folder) {
       fs::create_directories(folder / "Save");
       fs::create_symlink(folder / "usb" / "SaveDataV2.sav", folder / "Save" / "SaveDataV2.sav");
       player.relaunch(0);
     }},
    {"a link in the save's place", nullptr, "buttonNewGame"},
};

const Folder& folderThatHolds(std::string_view holds) {
  return *std::ranges::find_if(folders,
                               [holds](const Folder& folder) { return folder.holds == holds && folder.arrange; });
}

/// A data folder whose path is as long as asked, for a question that quotes it, in names no longer than a folder's
/// may be.
Path folderOfLength(const QTemporaryDir& base, std::size_t length) {
  Path folder = base.path().toStdString();
  while (folder.string().size() + 1 < length) {
    folder /= std::string(std::min<std::size_t>(200, length - folder.string().size() - 1), 'd');
  }
  return folder;
}

/// The game launched on a data folder, and the start panel in the real window.
struct Launch {
  Launch(QSize size, const Folder& folder, const Path& data = {})
      : folder(data.empty() ? Path(base.path().toStdString()) : data), player({.dataFolder = this->folder}) {
    folderThatHolds(folder.holds).arrange(player, this->folder);
    window.resize(size);
    window.setRoot(player.game().root());
    player.game().onReload([this] { window.setRoot(player.game().root()); });
    if (folder.opens) player.tap(folder.opens);
    where = cat(size.width(), "x", size.height(), ", ", folder.holds, folder.opens ? cat(", ", folder.opens) : "");
  }

  const Canvas& scene() { return window.scene(); }
  QImage picture() { return window.picture().convertToFormat(QImage::Format_RGB32); }
  /// The question open on the start panel; none while it asks nothing.
  const Control* question() {
    for (const char* name : {"OldBackup", "NewGameQuestion"}) {
      if (player.sees(name)) return &player.find(name);
    }
    return nullptr;
  }

  QTemporaryDir base;
  Path folder;
  Player player;
  Window window;
  std::string where;
};

/// The ground that a text stands on: the nearest control around it with a surface of its own.
Control& groundOf(const Control& text) {
  Control* ground = text.parent();
  while (ground->parent() && !theme::surfaceOf(*ground)) ground = ground->parent();
  return *ground;
}

/// The slime and the goblin before the castle.
std::vector<std::pair<const char*, QRectF>> figuresOf(Launch& launch) {
  const Control& title = launch.player.links().useMain.StartTitle;
  return {{"the slime", drawnPart(launch.window, title, "slime")},
          {"the goblin", drawnPart(launch.window, title, "goblin")}};
}

/// Where a control's letters stand, in canvas units: on a line of one, each character an em square on the middle of its
/// text box, as the text is drawn; else the whole box.
QRectF lettersOf(const Canvas::Placement& placed) {
  View& view = *placed.view;
  const QRectF box = textBox(view, placed.box.size()).translated(placed.box.topLeft());
  const theme::Type type = theme::typeOf(view.control(), view.isWide());
  if (view.text().width() > box.width()) return box;
  const qreal width = view.text().width();
  const qreal left = type.align == Align::centre  ? box.center().x() - width / 2
                     : type.align == Align::right ? box.right() - width
                                                  : box.left();
  return {left, box.center().y() - type.size / 2.0, width, static_cast<qreal>(type.size)};
}

/// A button or a text with words on it, drawn where the player can read it.
bool readable(const Canvas& scene, const Canvas::Placement& placed) {
  const Control& control = placed.view->control();
  const bool labelled = control.kind() == Kind::button || control.kind() == Kind::text;
  return labelled && !control.text().empty() && !scene.isBehindModal(placed);
}

/// Adds to `faults` where a label has pixels on a ground under 4.5:1.
void checkLabel(const Canvas& scene, const Canvas::Placement& placed, const QImage& picture, const std::string& where,
                std::set<std::string>& faults) {
  const Control& control = placed.view->control();
  const QRectF text = lettersOf(placed) & placed.visible;
  const QRect box = scene.toPixels(text).toAlignedRect() & picture.rect();
  if (box.isEmpty()) return;
  // Within a few pixels of each, or half a character, past which even the densest character has its ground.
  const int reach = std::max(6, static_cast<int>(std::ceil(scene.textPixels(placed) / 2)));
  const int poor = pixelsOnAPoorGround(picture, box, reach, theme::inkOf(control).rgb());
  if (poor > 0) {
    faults.insert(cat(where, ": ", control.name().empty() ? control.text() : control.name(), " has ", poor, " of ",
                      box.width() * box.height(), " pixels on a ground under 4.5:1"));
  }
}

void verifyNone(const std::set<std::string>& faults) {
  for (const std::string& fault : faults) qInfo().noquote() << QString::fromStdString(fault);
  QVERIFY2(faults.empty(), cat(faults.size(), " faults, listed above").c_str());
}

/// The game in the window that the driver draws, played through the driver's commands.
struct Keys {
  explicit Keys(const QSize size) {
    qputenv("KELVORAN_SHOT_SIZE", QByteArray::number(size.width()) + "x" + QByteArray::number(size.height()));
  }
  ~Keys() { qunsetenv("KELVORAN_SHOT_SIZE"); }
  Keys(const Keys&) = delete;
  Keys& operator=(const Keys&) = delete;

  std::string say(std::string_view line) { return runCommand(player, line, &camera); }
  std::vector<std::string> screen() { return nlohmann::json::parse(say("screen")).get<std::vector<std::string>>(); }
  std::string focus() {
    const nlohmann::json focused = nlohmann::json::parse(say("focus"));
    return focused.is_null() ? "" : focused.get<std::string>();
  }

  QTemporaryDir base;
  Path folder = base.path().toStdString();
  Player player{{.dataFolder = folder}};
  WindowCamera camera;
};

}  // namespace

class StartPanelTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

 private:
  /// Every shape, over each kind of data folder, and with each question open.
  static void everyState() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("folder");
    for (const QSize size : shapes) {
      for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        QTest::addRow("%dx%d, %s%s", size.width(), size.height(), folders[folder].holds,
                      folders[folder].opens ? cat(", ", folders[folder].opens).c_str() : "")
            << size << static_cast<int>(folder);
      }
    }
  }

 private Q_SLOTS:
  void initTestCase() { prepareWindows(); }
  void init() { QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths)")); }

  /// Every label that the start panel shows, on its buttons, its notices and its questions, holds 4.5:1 on its ground
  /// wherever the title's moon, door or windows lie behind it.
  void everyLabelStandsOnAGroundThatHoldsIt_data() { everyState(); }
  void everyLabelStandsOnAGroundThatHoldsIt() {
    QFETCH(QSize, size);
    QFETCH(int, folder);
    Launch launch(size, folders[static_cast<std::size_t>(folder)]);
    const QImage picture = launch.picture();
    const Canvas& scene = launch.scene();
    std::set<std::string> faults;
    for (const Canvas::Placement& placed : scene.placements()) {
      if (readable(scene, placed)) checkLabel(scene, placed, picture, launch.where, faults);
    }
    verifyNone(faults);
  }

  /// The pointer's veil over a button never takes its label under 4.5:1 either.
  void aLabelUnderThePointerStillStandsOnAGroundThatHoldsIt_data() { everyState(); }
  void aLabelUnderThePointerStillStandsOnAGroundThatHoldsIt() {
    QFETCH(QSize, size);
    QFETCH(int, folder);
    Launch launch(size, folders[static_cast<std::size_t>(folder)]);
    const Canvas& scene = launch.scene();
    static_cast<void>(launch.picture());
    std::vector<const Control*> buttons;
    for (const Canvas::Placement& placed : scene.placements()) {
      if (placed.view->control().kind() == Kind::button && readable(scene, placed))
        buttons.push_back(&placed.view->control());
    }
    QVERIFY(!buttons.empty());
    std::set<std::string> faults;
    for (const Control* button : buttons) {
      const auto placed = std::ranges::find(scene.placements(), button,
                                            [](const Canvas::Placement& each) { return &each.view->control(); });
      QTest::mouseMove(&launch.window, scene.toPixels(placed->visible).center().toPoint());
      const QImage picture = launch.picture();
      for (const Canvas::Placement& now : scene.placements()) {
        if (&now.view->control() == button) checkLabel(scene, now, picture, cat(launch.where, ", hovered"), faults);
      }
    }
    verifyNone(faults);
  }

  /// The notices stand on a ground no wider than they need, up to a limit, so that the slime and the goblin before
  /// the castle stay in sight beside them, and so do the buttons: beside a save at every shape, and beside any
  /// notice in a wide window, where the buttons stand between the two. A tall window has them above the buttons,
  /// and a long notice lifts the buttons over them.
  void theNoticesAndButtonsLeaveTheTitlesFiguresInSight_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("folder");
    for (const QSize size : shapes) {
      for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        const std::string_view holds = folders[folder].holds;
        const bool brief = holds == "nothing" || holds.starts_with("a save");
        if (folders[folder].opens || (!brief && size.width() <= size.height())) continue;
        QTest::addRow("%dx%d, %s", size.width(), size.height(), folders[folder].holds)
            << size << static_cast<int>(folder);
      }
    }
  }
  void theNoticesAndButtonsLeaveTheTitlesFiguresInSight() {
    QFETCH(QSize, size);
    QFETCH(int, folder);
    Launch launch(size, folders[static_cast<std::size_t>(folder)]);
    Main& main = launch.player.links().useMain;
    const Control& ground = groundOf(main.SaveMSG);
    std::set<std::string> faults;
    for (const auto& [figure, drawn] : figuresOf(launch)) {
      QVERIFY(!drawn.isEmpty());
      for (const Control* control :
           std::initializer_list<const Control*>{&ground, &main.buttonNewGame, &main.buttonContinue, &main.buttonRetry,
                                                 &main.buttonOlderCopy, &main.OpenOldBackup}) {
        const QRectF box = launch.window.boxOf(*control);
        if (box.intersects(drawn)) {
          faults.insert(
              cat(launch.where, ": ", control == &ground ? "the notice" : control->name(), " covers ",
                  std::lround((box & drawn).width() * (box & drawn).height() * 100 / (drawn.width() * drawn.height())),
                  "% of ", figure));
        }
      }
    }
    verifyNone(faults);
  }

  /// A question stands in front of the start panel as every box does: the title shows dimmed around it, and it stands
  /// inside the window with a margin, whatever the length of the path that it quotes, clear of the slime and the
  /// goblin unless the path leaves it no room.
  void aQuestionDimsTheTitleAndStandsInsideTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("length");
    for (const QSize size : shapes) {
      for (const auto& [question, length] : {std::pair{"OpenOldBackup", 0}, std::pair{"buttonNewGame", 0},
                                             std::pair{"buttonNewGame", 57}, std::pair{"buttonNewGame", 700}}) {
        QTest::addRow("%dx%d, %s, %d", size.width(), size.height(), question, length)
            << size << QString::fromLatin1(question) << length;
      }
    }
  }
  void aQuestionDimsTheTitleAndStandsInsideTheWindow() {
    QFETCH(QSize, size);
    QFETCH(QString, question);
    QFETCH(int, length);
    const QTemporaryDir base;
    const Path data = length > 0 ? folderOfLength(base, static_cast<std::size_t>(length)) : Path();
    if (!data.empty()) fs::create_directories(data);
    const bool oldBackup = question == u"OpenOldBackup";
    Launch launch(size, folderThatHolds(oldBackup ? "a save and an old backup" : "a file in the folder's place"), data);
    const QImage before = launch.picture();
    launch.player.tap(question.toStdString());
    const Control* asked = launch.question();
    QVERIFY(asked);
    const QImage after = launch.picture();
    const QRectF box = launch.window.boxOf(*asked);
    const qreal shadow = launch.scene().toPixels(QRectF(0, 0, 0, theme::shadowReach)).height();
    const QRectF reach = box + QMarginsF(shadow, shadow, shadow, shadow);
    std::set<std::string> faults;

    const qreal margin = std::min({box.left(), box.top(), size.width() - box.right(), size.height() - box.bottom()});
    if (margin < 8) faults.insert(cat(launch.where, ": a margin of ", std::lround(margin), " px to the window"));
    if (!launch.window.aimAt(launch.player.find(oldBackup ? "ContinueGame2" : "NewGameAnyway")).point) {
      faults.insert(cat(launch.where, ": its answer is out of reach"));
    }
    int pixels = 0;
    int seen = 0;
    for (int y = 1; y < size.height() - 1; y += 3) {
      for (int x = 1; x < size.width() - 1; x += 3) {
        if (reach.contains(x, y)) continue;
        ++pixels;
        if (dimmed(before.pixel(x, y), after.pixel(x, y))) ++seen;
      }
    }
    if (seen < pixels * 95 / 100) faults.insert(cat(launch.where, ": ", pixels - seen, " of ", pixels, " not dimmed"));
    for (const auto& [figure, drawn] : figuresOf(launch)) {
      if (length < 100 && reach.intersects(drawn)) faults.insert(cat(launch.where, ": the question covers ", figure));
    }
    verifyNone(faults);
  }

  /// Only a question's own buttons answer while it is open; the keys stay in it, and Escape cancels it and gives the
  /// focus back to what asked it, but leaves the start panel itself alone.
  void aQuestionAnswersOnlyItsOwnButtonsAndEscapeCancelsIt_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("holds");
    for (const QSize size : {QSize(1'280, 720), QSize(720, 1'280), QSize(800, 600)}) {
      for (const char* holds :
           {"a save and an old backup", "a file in the folder's place", "a link in the save's place"}) {
        QTest::addRow("%dx%d, %s", size.width(), size.height(), holds) << size << QString::fromLatin1(holds);
      }
    }
  }
  void aQuestionAnswersOnlyItsOwnButtonsAndEscapeCancelsIt() {
    QFETCH(QSize, size);
    QFETCH(QString, holds);
    Keys keys(size);
    const Folder& folder = folderThatHolds(holds.toStdString());
    folder.arrange(keys.player, keys.folder);
    const bool oldBackup = holds.contains(u"old backup");
    const std::string opener = oldBackup ? "OpenOldBackup" : "buttonNewGame";
    const std::string box = oldBackup ? "OldBackup" : "NewGameQuestion";
    const std::vector<std::string> beside = keys.screen();
    QCOMPARE(keys.say("tap " + opener), "true");
    QVERIFY(keys.player.sees(box));
    const std::vector<std::string> listed = keys.screen();
    QCOMPARE(listed.size(), std::size_t{2});
    for (const std::string& name : listed)
      QVERIFY2(keys.player.find(name).isWithin(keys.player.find(box)), name.c_str());
    for (const std::string& name : beside) {
      QCOMPARE(keys.say("tap " + name), cat(R"({"error":"cannot be tapped now: )", name, R"("})"));
    }
    // The focus opens on the question and stays in it, however far Tab walks.
    std::set<std::string> walked;
    for (int tab = 0; tab < 5; ++tab) {
      walked.insert(keys.focus());
      keys.say("key Tab");
    }
    QCOMPARE(walked, std::set<std::string>(listed.begin(), listed.end()));
    keys.say("key Escape");
    QVERIFY(!keys.player.sees(box));
    QVERIFY(keys.player.sees("StartPanel"));
    QCOMPARE(keys.focus(), opener);
    QCOMPARE(keys.screen(), beside);
    keys.say("key Escape");
    QVERIFY(keys.player.sees("StartPanel"));
  }

  /// The notice's ground is no dialog: were a button to stand on it, the start panel would still be read from its
  /// first button, and the keys would not keep to the notice as to a box.
  void theNoticesGroundIsNoDialog() {
    Button extra{"Extra"};
    Launch launch({1'280, 720}, folderThatHolds("a save"));
    Main& main = launch.player.links().useMain;
    Control& ground = groundOf(main.SaveMSG);
    ground.add(extra.setText("更多").onAction([] {}));
    launch.window.setRoot(launch.player.game().root());
    QCOMPARE(launch.window.focused(), &main.buttonContinue);
    const std::vector<Reach> reach = launch.window.reach();
    QCOMPARE(reach.size(), std::size_t{2});
    QCOMPARE(reach.front().control, &main.buttonContinue);
    QCOMPARE(reach.back().control, &extra);
  }
};

}  // namespace kelvoran

QTEST_MAIN(kelvoran::StartPanelTest)

#include "start_panel_test.moc"
