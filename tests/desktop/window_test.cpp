#include "desktop/window.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>

// The meta-object compiler cannot read the Chinese names of the game's items.
#ifndef Q_MOC_RUN
#include "core/main_controller.h"
#include "core/save/save.h"
#include "desktop/face.h"
#include "desktop/frame_loop.h"
#include "desktop/screenshots.h"
#include "desktop/window_place.h"
#include "drive/player.h"
#include "drive/records.h"
#include "governance/restart.h"
#include "help/help.h"
#include "help/situation.h"
#include "interface/net.h"
#include "interface/teach.h"
#include "realm/end.h"
#include "research/science_list.h"
#include "support/stalling_disk.h"
#endif

namespace kelvoran {
namespace {

/// From 3:4 to 21:9, each shape of the desktop that a player may give the window, and the phone's.
const std::vector<QSize> shapes{{768, 1'024},   {1'000, 1'000}, {1'024, 768}, {961, 720},
                                {1'280, 720},   {1'280, 800},   {1'440, 900}, {1'920, 1'080},
                                {2'560, 1'080}, {3'440, 1'440}, {720, 1'280}, {420, 640}};

/// A window at half size, off screen, and a player's hands on it.
struct Desk {
  Desk() {
    window.resize(360, 640);
    window.setRoot(root);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
  }

  Control& make(Kind kind, Children children = {}) { return controls.emplace_back(kind).add(children); }
  Control& counter(Kind kind, int& taps) {
    return make(kind).onAction([&taps] { ++taps; });
  }
  QPoint centreOf(const Control& control) { return window.boxOf(control).center().toPoint(); }
  void click(QPoint point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point); }
  void click(const Control& control) { click(centreOf(control)); }
  void drag(QPoint from, QPoint by) {
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(&window, from + by * step / 4);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + by);
  }
  void wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) window.advance(1.0 / 60);
  }

  Stack root;
  std::deque<Control> controls;
  Window window;
};

/// How long a step takes, in milliseconds.
qint64 timed(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return timer.elapsed();
}

bool liesIn(const Control& control, const Control& outer) {
  for (const Control* inner = &control; inner; inner = inner->parent()) {
    if (inner == &outer) return true;
  }
  return false;
}

/// Drawn over what lies behind it as a whole: a dialog, a panel of its own, the dimming behind a modal one.
bool isLayer(const Control& control) {
  const Look look = control.layout().look;
  return control.isModal() || look == Look::sheet || look == Look::backdrop || look == Look::scrim;
}

/// The innermost layer that the control is drawn on; none for the scene itself.
const Control* layerOf(const Control& control) {
  for (const Control* outer = &control; outer; outer = outer->parent()) {
    if (isLayer(*outer)) return outer;
  }
  return nullptr;
}

std::string nameOf(const Control& control) {
  const Control* named = &control;
  while (named->name().empty() && named->parent()) named = named->parent();
  return named == &control ? named->name() : cat("a control in ", named->name());
}

/// Every named dialog, open or not.
void collectSheets(Control& control, std::vector<Control*>& found) {
  if (control.layout().look == Look::sheet && !control.name().empty()) found.push_back(&control);
  for (Control* child : control.children()) collectSheets(*child, found);
}

void collectLists(Control& control, std::vector<Control*>& found) {
  if (control.kind() == Kind::list) found.push_back(&control);
  for (Control* child : control.children()) collectLists(*child, found);
}

/// What the window shows a player, looked at the way a player does.
using Faults = std::set<std::string>;

/// A game in the real window at a given size, played as a player would through its first minute or a late round.
class Sitting {
 public:
  explicit Sitting(QSize size) {
    window.resize(size);
    window.setRoot(player.game().root());
    player.game().onReload([this] { window.setRoot(player.game().root()); });
  }
  ~Sitting() { player.game().onReload({}); }
  Sitting(const Sitting&) = delete;
  Sitting& operator=(const Sitting&) = delete;

  /// Looks every half second for `seconds`, long enough for a creature to speak and for the flash to fade.
  void watch(int seconds, const std::function<void(const Canvas&)>& look) {
    for (int halves = 0; halves < 2 * seconds; ++halves) {
      player.wait(0.5);
      window.advance(0.5);
      look(window.scene());
    }
  }

  /// The tutorial's first pages, then the first gatherings and slimes. Each lesson is looked at, then closed.
  void playANewGame(const std::function<void(const Canvas&)>& look) {
    player.tap("buttonNewGame");
    player.wait(3);
    readLessons(look);
    for (int gathering = 0; gathering < 10; ++gathering) player.tap("积蓄力量");
    player.record().SlmLevel = 3;
    player.wait(1);
    readLessons(look);
    watch(20, look);
  }

  void readLessons(const std::function<void(const Canvas&)>& look) {
    for (int page = 0; page < 5 && player.canTap("TeachMenu/NextButton"); ++page) {
      look(window.scene());
      player.tap("TeachMenu/NextButton");
      player.wait(1);
    }
  }

  /// Every tab and the settings of a late round, then the help panel over the first tab.
  void playALateRound(const std::function<void(const Canvas&)>& look) {
    player.record() = lateRecord();
    player.tap("buttonNewGame");
    player.wait(1);
    for (const char* tab :
         {"ScienceSelect", "TacticsSelect", "PoliticsSelect", "EngineerSelect", "ReligionSelect", "ElectricSelect",
          "MiracleSelect", "MemorySelect", "OverlordSelect", "PandaemoniumSelect", "EpicSelect", "MainSelect"}) {
      player.tap(tab);
      watch(2, look);
    }
    // The settings and the story of the new round over them, both laid out over the whole list.
    for (const char* opener : {"OpenSetupMenu", "OpenMainWindow"}) {
      player.tap(opener);
      watch(1, look);
    }
    player.tap("ExitLife");
    player.tap("SetupMenu/Close");
    player.tap("饲养史莱姆help");
    watch(20, look);
  }

  void play(bool late, const std::function<void(const Canvas&)>& look) {
    if (late) {
      playALateRound(look);
    } else {
      playANewGame(look);
    }
  }

  /// The resource rows, and the rows of power, calculation and the power of capital beside them.
  std::vector<const Control*> resourceRows() {
    const Main& main = player.links().useMain;
    std::vector<const Control*> rows{&main.ElectricPower.Grid, &main.Calculate.Grid, &main.CapitalismPower.Grid};
    for (const Resource resource : all<Resource>()) rows.push_back(&main.counters[resource].Grid);
    return rows;
  }

  Player player;
  Window window;
};

/// Whether an opaque layer that does not hold the control lies over its middle.
bool isHidden(const Canvas& scene, const Canvas::Placement& placed) {
  return std::any_of(&placed + 1, scene.placements().data() + scene.placements().size(), [&](const auto& inFront) {
    const Look look = inFront.view->hints().look;
    return (look == Look::sheet || look == Look::backdrop) && inFront.visible.contains(placed.visible.center()) &&
           !liesIn(placed.view->control(), inFront.view->control());
  });
}

/// Whether `other` is drawn where a player would see it over `read`, or through it, rather than on a layer of its own
/// in front of it or behind the layer that `read` stands on.
bool decorates(const Canvas::Placement& other, const Canvas::Placement& read, bool inFront) {
  const Control& decoration = other.view->control();
  const Control& control = read.view->control();
  if (!hasFace(decoration) || liesIn(decoration, control) || liesIn(control, decoration)) return false;
  if (decoration.kind() == Kind::text && decoration.text().empty()) return false;
  const QRectF overlap = other.visible & read.visible;
  if (overlap.width() < 1 || overlap.height() < 1) return false;
  const Control* layer = layerOf(inFront ? decoration : control);
  if (!inFront && isLayer(decoration)) return false;
  return !layer || liesIn(inFront ? control : decoration, *layer);
}

/// The live text field while an input is being edited, in the window's pixels: the item that clips it.
QRect liveField(const Window& window) {
  const QQuickItem* focused = window.activeFocusItem();
  if (!focused || !focused->inherits("QQuickTextEdit") || !focused->isVisible()) return {};
  const QQuickItem& field = *focused->parentItem();
  return field.mapRectToScene(field.boundingRect()).toAlignedRect();
}

/// A player's hands at random on the real game, most often on its text fields and pop-ups, from a seed, so that a walk
/// that went wrong can be walked again.
class Walk {
 public:
  Walk(Sitting& sitting, std::uint32_t seed) : sitting_(sitting), random_(seed) {}

  /// Takes one step, as a player would, and says what it was.
  std::string step() {
    switch (pick({4, 1, 2, 1, 1, 1, 2, 1, 1, 4, 2, 1, 1, 1, 1})) {
      case 0: return clickOn(inputs(), "edit by a click on ");
      case 1: return editByKeys();
      case 2: return typeSome();
      case 3: return select();
      case 4: return rightClickOn(inputs());
      case 5: return press(Qt::Key_Return, "Return");
      case 6: return press(Qt::Key_Escape, "Escape");
      case 7: return press(Qt::Key_Tab, "Tab");
      case 8: return clickAnywhere();
      case 9: return clickOn(openers(), "tap ");
      case 10: return clickOn(reached(Kind::dropdown), "open ");
      case 11: return press(pick({1, 1}) == 0 ? Qt::Key_Down : Qt::Key_Up, "Down or Up");
      case 12: return hover();
      case 13: return resize();
      default: return waitABit();
    }
  }

 private:
  std::size_t pick(std::initializer_list<double> weights) {
    return std::discrete_distribution<std::size_t>(weights)(random_);
  }
  int within(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }

  std::vector<Control*> reached(Kind kind) {
    std::vector<Control*> found;
    for (const Reach& reach : sitting_.window.reach()) {
      if (reach.control->kind() == kind) found.push_back(reach.control);
    }
    return found;
  }
  std::vector<Control*> inputs() { return reached(Kind::input); }
  /// What opens or closes a dialog or a tab, most often, and now and then any other button.
  std::vector<Control*> openers() {
    std::vector<Control*> opens;
    std::vector<Control*> others;
    for (const Reach& reach : sitting_.window.reach()) {
      const Control& control = *reach.control;
      const std::string& name = control.name();
      if (!control.takesInput() || control.kind() == Kind::input || name == "OnCloseGame") continue;
      const bool named = name.starts_with("Open") || name.ends_with("Select") ||
                         name.find("Close") != std::string::npos || name.find("Delet") != std::string::npos;
      (named ? opens : others).push_back(reach.control);
    }
    return opens.empty() || (!others.empty() && pick({4, 1}) == 1) ? others : opens;
  }

  /// Where a tap on the control lands, once its list has brought it into sight; none where nothing reaches it.
  std::optional<QPoint> aim(const Control& control) {
    const std::optional<QPointF> point = sitting_.window.aimAt(control).point;
    if (!point) return std::nullopt;
    return sitting_.window.scene().toPixels(QRectF(*point, QSizeF())).topLeft().toPoint();
  }
  std::string clickOn(const std::vector<Control*>& controls, const char* what) {
    if (controls.empty()) return waitABit();
    Control& control = *controls[within(0, static_cast<int>(controls.size()) - 1)];
    const std::optional<QPoint> point = aim(control);
    if (!point) return waitABit();
    QTest::mouseClick(&sitting_.window, Qt::LeftButton, {}, *point);
    return cat(what, nameOf(control));
  }
  std::string rightClickOn(const std::vector<Control*>& controls) {
    if (controls.empty()) return waitABit();
    Control& control = *controls[within(0, static_cast<int>(controls.size()) - 1)];
    const std::optional<QPoint> point = aim(control);
    if (!point) return waitABit();
    QTest::mouseClick(&sitting_.window, Qt::RightButton, {}, *point);
    return cat("the menu of ", nameOf(control));
  }
  /// Walks the focus on by Tab to an input, and begins its typing with a letter.
  std::string editByKeys() {
    for (int tab = 0; tab < 30; ++tab) {
      const Control* focused = sitting_.window.focused();
      if (focused && focused->kind() == Kind::input) {
        QTest::keyClick(&sitting_.window, 'k');
        return cat("edit by keys ", nameOf(*focused));
      }
      QTest::keyClick(&sitting_.window, Qt::Key_Tab);
    }
    return "Tab to no input";
  }
  std::string typeSome() {
    if (pick({2, 1}) == 1) {
      // As an input method commits a word.
      QInputMethodEvent typed;
      typed.setCommitString(QStringLiteral("备份"));
      if (QObject* focus = sitting_.window.focusObject()) QCoreApplication::sendEvent(focus, &typed);
      return "type 备份";
    }
    const std::string_view words[]{"mana", "Kelvoran 2"};
    const std::string_view typed = words[within(0, 1)];
    for (const char letter : typed) QTest::keyClick(&sitting_.window, letter);
    return cat("type ", typed);
  }
  std::string select() {
    const QRect field = liveField(sitting_.window);
    if (field.isEmpty() || pick({1, 1}) == 0) {
      QTest::keyClick(&sitting_.window, Qt::Key_Home, Qt::ShiftModifier);
      return "select by keys";
    }
    const QPoint from(field.left() + 2, field.center().y());
    QTest::mousePress(&sitting_.window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
      QTest::mouseMove(&sitting_.window, from + QPoint(field.width() * step / 5, 0));
    QTest::mouseRelease(&sitting_.window, Qt::LeftButton, {}, from + QPoint(field.width() * 4 / 5, 0));
    return "select by dragging";
  }
  std::string press(Qt::Key key, const char* name) {
    QTest::keyClick(&sitting_.window, key);
    return name;
  }
  std::string clickAnywhere() {
    const QSize size = sitting_.window.size();
    const QPoint point(within(0, size.width() - 1), within(0, size.height() - 1));
    // Quitting would end the walk.
    for (const Reach& reach : sitting_.window.reach()) {
      if (reach.control->name() == "OnCloseGame" && sitting_.window.scene().toPixels(reach.box).contains(point)) {
        return waitABit();
      }
    }
    QTest::mouseClick(&sitting_.window, Qt::LeftButton, {}, point);
    return cat("click at ", point.x(), ",", point.y());
  }
  std::string hover() {
    const QSize size = sitting_.window.size();
    const QPoint from(within(0, size.width() - 1), within(0, size.height() - 97));
    for (int step = 0; step < 8; ++step) QTest::mouseMove(&sitting_.window, from + QPoint(0, step * 12));
    return cat("hover from ", from.x(), ",", from.y());
  }
  std::string resize() {
    const QSize size = walkedShapes[within(0, static_cast<int>(walkedShapes.size()) - 1)];
    sitting_.window.resize(size);
    return cat("resize to ", size.width(), "×", size.height());
  }
  std::string waitABit() {
    sitting_.player.wait(0.5);
    sitting_.window.advance(0.5);
    return "wait";
  }

  /// The shapes that the walk resizes the window to, larger and smaller.
  static inline const std::vector<QSize> walkedShapes{{720, 1'280}, {768, 1'024},   {1'000, 1'000}, {1'024, 768},
                                                      {1'280, 720}, {1'920, 1'080}, {961, 720}};

  Sitting& sitting_;
  std::mt19937 random_;
};

/// The game in a window of a phone's size, or of another.
struct Phone {
  explicit Phone(Player& player, QSize size = {canvasWidth, 1'280}) {
    window.resize(size);
    window.setRoot(player.game().root());
    window.picture();
  }

  Window window;
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

 private:
  /// The windows of the desktop from 3:4 to 21:9 and the phone, each on a new game and on a late round.
  static void sittings() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("late");
    for (const QSize size : shapes) {
      for (const bool late : {false, true}) {
        QTest::addRow("%dx%d, %s", size.width(), size.height(), late ? "late" : "new") << size << late;
      }
    }
  }

  /// The whole list goes to the log, since a failure's message is cut short.
  static void verifyNone(const Faults& faults) {
    for (const std::string& fault : faults) qInfo().noquote() << QString::fromStdString(fault);
    QVERIFY2(faults.empty(), cat(faults.size(), " faults, listed above").c_str());
  }

 private Q_SLOTS:
  void initTestCase() { prepareWindows(); }
  void init() { QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths)")); }

  void everyHelpButtonLooksAlikeOnADarkOrALightSurface() {
    Player player;
    player.record() = lateRecord();
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.wait(1);
    Phone phone(player);
    // Within its translucent rim and its rounded corners, where what lies behind shows.
    const auto face = [&](std::string_view name) {
      const QRect box = phone.window.boxOf(player.find(name)).toRect();
      return box.size() == QSize(touchSize, touchSize) ? phone.window.picture().copy(box.adjusted(3, 16, -3, -16))
                                                       : QImage();
    };
    const QImage onTheBackdrop = face("积蓄力量help");
    QVERIFY(!onTheBackdrop.isNull());
    player.tap("TacticsSelect");
    QCOMPARE(face("位面斥力help"), onTheBackdrop);
    player.links().useRestart.ReStartMenu.show();
    QCOMPARE(face("经验计算方法help"), onTheBackdrop);
    player.links().useRestart.ReStartMenu.hide();
    player.links().useEnd.ENDMenu.show();
    QCOMPARE(face("ButtonEndHelp[1]"), onTheBackdrop);
  }

  void theTitlePictureCoversTheWindowAtEveryShape() {
    Player player;
    for (const QSize size : shapes) {
      Phone phone(player, size);
      const QImage picture = phone.window.picture().convertToFormat(QImage::Format_RGB32);
      // A column of one colour from top to bottom is a flat wall, where the picture does not reach.
      const auto isFlat = [&picture](int x) {
        for (int y = 1; y < picture.height(); ++y) {
          if (picture.pixel(x, y) != picture.pixel(x, 0)) return false;
        }
        return true;
      };
      int left = 0;
      while (left < picture.width() && isFlat(left)) ++left;
      int right = 0;
      while (right < picture.width() && isFlat(picture.width() - 1 - right)) ++right;
      const QString shape = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      QVERIFY2(std::max(left, right) <= picture.width() / 50, qPrintable(shape));
    }
  }

  void everyResourceRowShowsItsFiguresFromTheFirstFrame() {
    for (const bool late : {false, true}) {
      Player player;
      if (late) player.record() = lateRecord();
      player.tap("buttonNewGame");
      // As the driver's sample does, which stands for a record taken up from a save.
      if (late) player.refresh();
      Phone phone(player, {1'280, 720});
      Main& main = player.links().useMain;
      std::vector<const Counter*> counters{&main.ElectricPower, &main.Calculate, &main.CapitalismPower};
      for (const Counter& counter : main.counters) counters.push_back(&counter);
      int shown = 0;
      for (const Counter* counter : counters) {
        if (phone.window.boxOf(counter->Grid).isEmpty()) continue;
        ++shown;
        QVERIFY2(!counter->Num.text().empty(), counter->label.text().c_str());
      }
      QVERIFY2(shown >= (late ? 21 : 3), std::to_string(shown).c_str());
    }
  }

  void everyTabStandsItsHelpButtonsInOneColumn_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(720, 1'280), QSize(1'000, 1'000), QSize(1'280, 720), QSize(2'560, 1'080)}) {
      QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
  }
  void everyTabStandsItsHelpButtonsInOneColumn() {
    QFETCH(QSize, size);
    Player player;
    player.record() = lateRecord();
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.wait(1);
    Phone phone(player, size);
    Control& tabs = player.links().useMain.SBottom;
    // Each right edge, and a "?" that has it.
    std::map<int, std::string> rights;
    for (const char* tab :
         {"MainSelect", "ScienceSelect", "TacticsSelect", "PoliticsSelect", "EngineerSelect", "ReligionSelect",
          "ElectricSelect", "MiracleSelect", "MemorySelect", "OverlordSelect", "PandaemoniumSelect", "EpicSelect"}) {
      player.tap(tab);
      std::vector<Control*> lists;
      collectLists(tabs, lists);
      std::erase_if(lists, [](const Control* list) { return !list->shown(); });
      for (const float scrolled : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
        for (Control* list : lists) list->setValue(scrolled);
        phone.window.picture();
        for (const Canvas::Placement& placed : phone.window.scene().placements()) {
          const Control& control = placed.view->control();
          if (control.layout().look != Look::help || !liesIn(control, tabs) || placed.visible.isEmpty()) continue;
          rights.try_emplace(static_cast<int>(std::lround(phone.window.scene().toPixels(placed.box).right())),
                             cat(tab, " ", nameOf(control)));
        }
      }
    }
    std::string found;
    for (const auto& [right, name] : rights) found += cat(" ", right, " (", name, ")");
    QVERIFY2(rights.size() == 1, found.c_str());
  }

  void theOverviewGlidesToEitherEndAndStaysThere() {
    Player player;
    player.record() = lateRecord();
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.wait(1);
    player.tap("ScienceSelect");
    player.tap("ShowScienceList");
    const ScienceList& overview = player.links().useScienceList;
    const Control& first = *overview.Page1.children().front()->children().front();
    const Control& last = *overview.Page1.children().front()->children().back();
    auto phone = std::make_unique<Phone>(player);
    const auto frames = [&](int count) {
      for (int frame = 0; frame < count; ++frame) {
        player.wait(1.0 / 60);
        phone->window.advance(1.0 / 60);
      }
    };
    const auto atTheEnd = [&] {
      const QRectF box = phone->window.boxOf(last);
      return box.height() == touchSize && box.bottom() <= phone->window.boxOf(overview.list).bottom();
    };

    player.tap("ScrollToBottom");
    frames(15);
    QVERIFY(phone->window.boxOf(first).isEmpty());
    QVERIFY(phone->window.boxOf(last).isEmpty());
    frames(18);
    QVERIFY(atTheEnd());
    // A window opened afresh, as each of the driver's pictures is, shows the list where the game put it.
    phone.reset();
    phone = std::make_unique<Phone>(player);
    QVERIFY(atTheEnd());

    // A shorter window leaves the end below, and the button goes there again.
    phone->window.resize(canvasWidth, 1'200);
    phone->window.picture();
    QVERIFY(!atTheEnd());
    player.tap("ScrollToBottom");
    frames(36);
    QVERIFY(atTheEnd());

    player.tap("ScrollToTop");
    frames(36);
    QCOMPARE(phone->window.boxOf(first).height(), touchSize);
  }

  void theTutorialCardLeavesInSightWhatItsLessonNames_data() {
    QTest::addColumn<QSize>("size");
    QTest::addRow("tall") << QSize(canvasWidth, 1'280);
    QTest::addRow("wide") << QSize(1'280, 720);
  }
  void theTutorialCardLeavesInSightWhatItsLessonNames() {
    QFETCH(QSize, size);
    struct Case {
      Lesson lesson;
      std::string_view named;
      Action arrange = {};
    };
    const auto check = [size](Player& player, const Case& step) {
      if (step.arrange) step.arrange();
      Teach& teach = player.links().useTeach;
      if (!teach.TeachMenu.visible()) teach.open(step.lesson);
      const Control& card = *teach.NextButton.parent();
      const Control* named = card.keptInSight();
      Phone phone(player, size);
      const QRectF shown = named ? phone.window.boxOf(*named) : QRectF();
      const QRectF covering = phone.window.boxOf(card);
      const std::string name = named ? named->name() : "";
      while (teach.TeachMenu.visible()) player.tap(teach.NextButton);
      QCOMPARE(name, step.named);
      QVERIFY2(!shown.isEmpty(), name.c_str());
      QVERIFY2(!covering.intersects(shown), name.c_str());
    };
    // A new game opens the first two lessons itself.
    Player beginner;
    beginner.tap("buttonNewGame");
    beginner.wait(1);
    check(beginner, {Lesson::awakening, "积蓄力量"});
    beginner.record().stock[power] = 10;
    beginner.wait(1);
    check(beginner, {Lesson::slimes, "驯服史莱姆help"});

    Player veteran;
    veteran.record() = lateRecord();
    veteran.record().TeachNum = 99;
    veteran.tap("buttonNewGame");
    veteran.wait(1);
    const auto showCounter = [&veteran] { veteran.find("ClickDate").scrollToEnd(); };
    const auto showNewRound = [&veteran] { veteran.links().useRestart.ReStartMenu.show(); };
    const std::vector<Case> late{
        {Lesson::bats, "饲养蝙蝠"},
        {Lesson::research, "ScienceSelect"},
        {Lesson::military, "TacticsSelect"},
        {Lesson::policies, "PoliticsSelect"},
        {Lesson::engineering, "EngineerSelect"},
        {Lesson::invasions, "TacticsSelect"},
        {Lesson::religion, "ReligionSelect"},
        {Lesson::electricity, "ElectricSelect"},
        {Lesson::miracles, "MiracleSelect"},
        {Lesson::calculation, "CalculateGrid", showCounter},
        {Lesson::honour, "honorGrid"},
        {Lesson::duels, "TacticsSelect"},
        {Lesson::epics, "EpicSelect"},
        {Lesson::newRound, "经验计算方法help", showNewRound},
    };
    for (const Case& step : late) check(veteran, step);
  }

  void aTutorialPageThatMustScrollStartsAtItsTop() {
    Player player;
    player.record() = lateRecord();
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.wait(1);
    Teach& teach = player.links().useTeach;
    Control& text = *teach.TeachText.parent();
    Phone phone(player);
    const auto startsAtTheTop = [&] {
      return phone.window.boxOf(teach.TeachText).top() == phone.window.boxOf(text).top() + 20;
    };
    // Too long to stand above the tab bar whole, its text scrolls.
    teach.open(Lesson::religion);
    QVERIFY(startsAtTheTop());
    text.scrollToEnd();
    QVERIFY(!startsAtTheTop());
    player.tap(teach.NextButton);
    teach.open(Lesson::religion);
    QVERIFY(startsAtTheTop());
  }

  void aClickOnNewGameLeadsToTheMainScreenAndAReloadBack() {
    Player player;
    player.record().TeachNum = 99;
    Desk desk;
    const FrameLoop loop(player.game(), desk.window, player.clock);
    const QImage startPanel = desk.window.picture();

    desk.click(player.find("buttonNewGame"));
    QVERIFY(!player.sees("StartPanel"));
    QVERIFY(!desk.window.boxOf(player.find("manaGrid")).isEmpty());
    QVERIFY(desk.window.picture() != startPanel);

    // Escape closes what is in front: the help panel, then the dialog behind it.
    player.tap("OpenSetupMenu");
    player.links().useHelp.GetHelp("你好");
    QTest::keyClick(&desk.window, Qt::Key_Escape);
    QVERIFY(!player.sees("helpPanel"));
    QVERIFY(player.sees("SetupMenu"));
    QTest::keyClick(&desk.window, Qt::Key_Escape);
    QVERIFY(!player.sees("SetupMenu"));

    QTest::mousePress(&desk.window, Qt::LeftButton, {}, desk.centreOf(player.find("manaGrid")));
    player.links().session.ReLoad();
    QTRY_VERIFY(!player.links().session.reloadDue);
    QTest::mouseRelease(&desk.window, Qt::LeftButton);
    QCOMPARE(desk.window.boxOf(player.game().root()), QRectF(0, 0, 360, 640));
  }

  void timeAsleepIsCreditedAsTimeAway() {
    Player player;
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.record().SlmLevel = 1;
    player.wait(2);
    const int before = player.record().stock[food];
    Desk desk;
    const FrameLoop loop(player.game(), desk.window, player.clock);
    player.clock.advance(3'600);
    QTRY_VERIFY(player.record().stock[food] > before + 10);
  }

  void theCloseButtonAsksFirstWhereQuittingWouldLosePlay() {
    Player player;
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.record().BatLevel = 0;
    // A record of a later version is never saved here.
    player.record().GameVer = 9;
    player.wait(6);
    Desk desk;
    const FrameLoop loop(player.game(), desk.window, player.clock);
    QVERIFY(!desk.window.close());
    QVERIFY(desk.window.isVisible());
    QVERIFY(player.sees("QuitQuestion"));
    player.tap("CancelQuit");
    player.record().GameVer = Save::ThisGameVer;
    QVERIFY(desk.window.close());
  }

  void quittingOnASlowDiskKeepsTheWindowDrawingAndEndsWithThePlayAsItWasAsked() {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "Save");
    StallingDisk disk(folder.path(), folder.path() / "shared");
    Player player({.files = &disk});
    player.links().session.savesInBackground = true;
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.record().BatLevel = 0;
    // The record's clock starts with its first second.
    player.wait(1);
    {
      Desk desk;
      const FrameLoop loop(player.game(), desk.window, player.clock);
      QTest::qWait(100);
      player.record().Exp = 7;
      // How long the window goes without a turn of its event loop, which is how long a frame is held.
      QElapsedTimer sinceLast;
      qint64 longest = 0;
      QTimer probe;
      probe.callOnTimeout([&] { longest = std::max(longest, sinceLast.restart()); });
      sinceLast.start();
      probe.start(5);
      const qint64 held = timed([&] { QVERIFY(!desk.window.close()); });
      QVERIFY(desk.window.isVisible());
      QVERIFY(player.sees("SavingBox"));
      // What is played after the question is not what quitting saves.
      player.record().Exp = 8;
      QTRY_VERIFY_WITH_TIMEOUT(!desk.window.boxOf(player.find("SavingBox")).isEmpty(), 10'000);
      QTRY_VERIFY_WITH_TIMEOUT(player.device.hasQuit, 10'000);
      // A frame held as long as the disk stalls is a save on the window's thread. How long frames are held here is
      // timed by bench/window.sh, as a busy machine would fail any tighter limit.
      const qint64 stall = std::chrono::milliseconds(StallingDisk::stall).count();
      QVERIFY2(std::max(held, longest) < stall, qPrintable(QString::number(std::max(held, longest))));
    }
    // As the app ends: nothing more is saved.
    player.game().close();
    QCOMPARE(disk.written.load(), 1);
    player.relaunch(0);
    player.tap("buttonContinue");
    QCOMPARE(player.record().Exp, 7);
  }

  void whatMovesOrHidesLeavesNoTraceBehind() {
    Desk desk;
    Control& walker = desk.make(Kind::image).setPicture("hero").at(0, 0);
    Control& label = desk.make(Kind::text).setText("魔力").look(Look::glass).at(0.1F, 0);
    desk.root.look(Look::backdrop).add({walker, label});
    const QImage before = desk.window.picture();
    for (const Action& change : std::vector<Action>{[&] { walker.at(0.3F, 0.2F); }, [&] { label.hide(); },
                                                    [&] { label.show().setText("魔力不足"); }}) {
      change();
      QVERIFY(desk.window.picture() != before);
    }
    walker.at(0, 0);
    label.setText("魔力");
    QCOMPARE(desk.window.picture(), before);
  }

  void whatWalksBehindASheetShowsOnlyWhereTheSheetLetsItThrough() {
    const auto lay = [](Desk& desk, QPointF at, bool withSheet) -> Control& {
      desk.root.add({desk.make(Kind::panel).look(Look::card).size(96, 96).at(at.x(), at.y())});
      Control& sheet = desk.make(Kind::panel).look(Look::sheet).size(720, 600).at(0, 0);
      if (withSheet) desk.root.add({sheet});
      return sheet;
    };
    const auto looksLike = [&lay](QPointF at, bool withSheet) {
      Desk fresh;
      lay(fresh, at, withSheet);
      return fresh.window.picture();
    };
    Desk desk;
    Control& sheet = lay(desk, {0.1, 0.1}, true);
    Control& walker = *desk.root.children().front();
    const QImage hidden = desk.window.picture();
    walker.at(0.2F, 0.2F);
    QCOMPARE(desk.window.picture(), hidden);
    // In the sheet's rounded corner it shows through.
    walker.at(0, 0);
    QCOMPARE(desk.window.picture(), looksLike({0, 0}, true));
    QVERIFY(desk.window.picture() != hidden);
    walker.at(0.2F, 0.2F);
    sheet.hide();
    QCOMPARE(desk.window.picture(), looksLike({0.2, 0.2}, false));
  }

  /// A creature that comes or goes is placed with its meadow alone; what stands after it must still be found where
  /// it now stands in the order of the window, when it next changes by itself.
  void whatComesOrGoesLooksAsIfTheWholeWindowWereDrawnAnew() {
    struct Meadow {
      explicit Meadow(Desk& desk)
          : bat(desk.make(Kind::image).setPicture("hero").at(0.2F, 0.3F)),
            slime(desk.make(Kind::image).setPicture("hero").at(0.7F, 0.5F)),
            label(desk.make(Kind::text).setText("魔力").look(Look::glass).size(240, 60).at(0.1F, 0.9F)) {
        desk.root.look(Look::backdrop)
            .add({desk.make(Kind::stack, {bat, slime}).look(Look::card).size(600, 600).at(0.5F, 0.2F), label});
      }
      Control& bat;
      Control& slime;
      Control& label;
    };
    using Step = std::function<void(Meadow&)>;
    const auto say = [](const char* text) -> Step { return [text](Meadow& meadow) { meadow.label.setText(text); }; };
    const std::vector<Step> steps{
        [](Meadow& meadow) { meadow.bat.hide(); },
        say("魔力不足"),
        [](Meadow& meadow) { meadow.bat.show(); },
        say("魔力"),
        [](Meadow& meadow) { meadow.slime.hide(); },
        say("魔力不足"),
        // Two at once, the later one moved by what came before it; then what holds them all.
        [](Meadow& meadow) {
          meadow.slime.show();
          meadow.label.setText("魔力");
        },
        [](Meadow& meadow) { meadow.label.hide(); },
    };
    Desk desk;
    Meadow meadow(desk);
    for (std::size_t step = 0; step < steps.size(); ++step) {
      steps[step](meadow);
      Desk fresh;
      Meadow anew(fresh);
      for (std::size_t done = 0; done <= step; ++done) steps[done](anew);
      QCOMPARE(desk.window.picture(), fresh.window.picture());
    }
  }

  /// A dialog raised past an opaque screen, as one shown again is, changes only its place in the order: it must then be
  /// drawn in front of the screen, and drawn again behind it when lowered, as if the window were built so.
  void whatChangesOnlyItsPlaceInTheOrderIsDrawnThere() {
    const auto lay = [](Desk& desk, bool dialogInFront) -> std::pair<Control&, Control&> {
      Control& dialog = desk.make(Kind::panel, {desk.make(Kind::text).setText("魔力")})
                            .look(Look::card)
                            .size(300, 200)
                            .at(0.2F, 0.2F);
      Control& screen = desk.make(Kind::panel).look(Look::backdrop).size(720, 1'280).at(0, 0);
      desk.root.look(Look::backdrop).add(dialogInFront ? Children{screen, dialog} : Children{dialog, screen});
      return {dialog, screen};
    };
    const auto looksLike = [&lay](bool dialogInFront) {
      Desk fresh;
      lay(fresh, dialogInFront);
      return fresh.window.picture();
    };
    Desk desk;
    auto [dialog, screen] = lay(desk, false);
    QCOMPARE(desk.window.picture(), looksLike(false));
    dialog.raise();
    QCOMPARE(desk.window.picture(), looksLike(true));
    screen.raise();
    QCOMPARE(desk.window.picture(), looksLike(false));
  }

  /// The pop-up has a canvas of its own over the window's: what changes under it shows around it and no further, and
  /// what it covered is as it was once it closes.
  void aPopUpLeavesTheWindowUnderItAsItWas() {
    Desk desk;
    int changes = 0;
    Control& dropdown = desk.counter(Kind::dropdown, changes).setOptions({"甲", "乙", "丙"});
    Control& label = desk.make(Kind::text).setText("魔力").look(Look::glass).size(600, 600);
    desk.root.look(Look::backdrop).add({desk.make(Kind::panel, {dropdown, label})});
    const QImage before = desk.window.picture();
    desk.click(dropdown);
    const QImage open = desk.window.picture();
    QVERIFY(open != before);
    label.setText("魔力不足");
    QVERIFY(desk.window.picture() != open);
    label.setText("魔力");
    QCOMPARE(desk.window.picture(), open);
    QTest::keyClick(&desk.window, Qt::Key_Escape);
    QCOMPARE(desk.window.picture(), before);
    QCOMPARE(changes, 0);
  }

  /// Whatever a pop-up or the live text field leaves behind, the window looks as the same window drawn whole, resized
  /// away and back: under a dropdown's list as the pointer lights its options, where the list stood once a field is
  /// then edited, where the field's own menu stood, and after each edit begun and ended.
  void aPopUpOrAnEditLeavesTheWindowAsIfDrawnWhole_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addRow("the list closed, then a field edited") << QStringList{"list", "Escape", "edit", "Return"};
    QTest::addRow("options lit and one picked, then a field edited")
        << QStringList{"list", "hover", "Down", "Return", "edit", "Escape"};
    QTest::addRow("the field's menu, then edits begun and ended")
        << QStringList{"edit", "type", "menu", "Escape", "Return", "edit", "Return", "edit", "Escape"};
  }
  void aPopUpOrAnEditLeavesTheWindowAsIfDrawnWhole() {
    QFETCH(QStringList, steps);
    // The cursor stays lit, so that two pictures of the same field are alike.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto restore = qScopeGuard([flashTime] { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); });
    Desk desk;
    Control& dropdown = desk.make(Kind::dropdown).setOptions({"甲", "乙", "丙"});
    Control& input = desk.make(Kind::input);
    // The list and the menu stand over a card, so that the window's own colour would show where they stood.
    Control& card = desk.make(Kind::text).setText("魔力").look(Look::glass).size(600, 800);
    desk.root.look(Look::backdrop).add({desk.make(Kind::panel, {dropdown, input, card})});
    desk.window.picture();
    for (const QString& step : steps) {
      if (step == "list") {
        desk.click(dropdown);
      } else if (step == "edit") {
        desk.click(input);
      } else if (step == "hover") {
        for (int y = 60; y < 160; y += 10) QTest::mouseMove(&desk.window, {100, y});
      } else if (step == "type") {
        for (const char letter : std::string_view("mana")) QTest::keyClick(&desk.window, letter);
      } else if (step == "menu") {
        QTest::mouseClick(&desk.window, Qt::RightButton, {}, desk.centreOf(input));
      } else {
        QTest::keyClick(&desk.window, QKeySequence::fromString(step)[0].key());
      }
      // The field's own text and cursor are the toolkit's, laid out anew as the window is.
      const QRect field = desk.window.boxOf(input).toAlignedRect();
      const auto pictured = [&] {
        QImage picture = desk.window.picture();
        QPainter(&picture).fillRect(field, Qt::magenta);
        return picture;
      };
      const QImage after = pictured();
      const QSize size = desk.window.size();
      desk.window.resize(size + QSize(40, 0));
      desk.window.picture();
      desk.window.resize(size);
      const QImage whole = pictured();
      QVERIFY2(after == whole, qPrintable("after " + step));
    }
  }

  /// A seeded walk over the real game's fields and pop-ups, with the window resized along the way: after every step,
  /// the window looks as the same window drawn whole. The environment's KELVORAN_WALK_SEED walks one seed again.
  void noStepOfAPlayerLeavesAStalePixel_data() {
    QTest::addColumn<bool>("late");
    QTest::addColumn<std::uint32_t>("seed");
    const QByteArray again = qgetenv("KELVORAN_WALK_SEED");
    for (const bool late : {false, true}) {
      for (const std::uint32_t seed :
           again.isEmpty() ? std::vector<std::uint32_t>{5, 8} : std::vector<std::uint32_t>{again.toUInt()}) {
        QTest::addRow("%s, seed %u", late ? "late" : "new", seed) << late << seed;
      }
    }
  }
  void noStepOfAPlayerLeavesAStalePixel() {
    QFETCH(bool, late);
    QFETCH(std::uint32_t, seed);
    constexpr int steps = 300;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto restore = qScopeGuard([flashTime] { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); });
    Sitting sitting({1'024, 768});
    sitting.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sitting.window));
    if (late) sitting.player.record() = lateRecord();
    sitting.player.tap("buttonNewGame");
    sitting.player.wait(1);
    Walk walk(sitting, seed);
    std::string walked;
    for (int step = 0; step < steps; ++step) {
      walked += cat("\n  ", step, ": ", walk.step());
      sitting.player.wait(1.0 / 60);
      // What the keys follow after the scene is drawn shows at the next frame, and where the focus went with what held
      // it, once the keys have waited for what comes in its place.
      for (int frame = 0; frame < 3; ++frame) {
        sitting.window.advance(0.5);
        sitting.window.picture();
      }
      // The field's own text is the toolkit's, laid out anew as the window is.
      const QRect field = liveField(sitting.window);
      const auto pictured = [&] {
        QImage picture = sitting.window.picture();
        QPainter painter(&picture);
        painter.fillRect(field, Qt::magenta);
        return picture;
      };
      const QImage after = pictured();
      // Its canvases resized away and back, as the window is, but before the keys reveal the control that has the
      // focus at another size: they then draw every sprite anew.
      for (QQuickItem* item : sitting.window.contentItem()->childItems()) {
        if (auto* canvas = dynamic_cast<Canvas*>(item)) canvas->setWidth(canvas->width() + 1);
      }
      const QImage whole = pictured();
      if (after == whole) continue;
      const QSize size = sitting.window.size();
      QRect differs;
      qint64 pixels = 0;
      for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
          if (after.pixel(x, y) == whole.pixel(x, y)) continue;
          differs |= QRect(x, y, 1, 1);
          ++pixels;
        }
      }
      qInfo().noquote() << QString::fromStdString(cat("seed ", seed, ", steps:", walked));
      if (const QString folder = qEnvironmentVariable("KELVORAN_WALK_PICTURES"); !folder.isEmpty()) {
        after.save(folder + "/after.png");
        whole.save(folder + "/whole.png");
      }
      QFAIL(cat(pixels, " pixels differ within ", differs.x(), ",", differs.y(), " ", differs.width(), "×",
                differs.height(), " at ", size.width(), "×", size.height(), " after step ", step,
                "; seed and steps above")
                .c_str());
    }
  }

  /// A picture behind the whole window keeps no pixels of its own: what changes over it draws it again where it was.
  /// The first frame has it painted on a thread of its own, and the window drawn from that looks as drawn straight.
  void aPictureBehindTheWholeWindowIsDrawnAgainExactlyUnderWhatChanges() {
    // A window drawn before tells what kind of pixels a window has, which the picture is painted in.
    Desk().window.picture();
    Desk desk;
    Control& title = desk.make(Kind::image).setPicture("title").look(Look::backdrop);
    Control& label = desk.make(Kind::text).setText("魔力").look(Look::glass).at(0.3F, 0.6F);
    Control& cover = desk.make(Kind::panel).look(Look::backdrop).size(720, 1'280).at(0, 0).hide();
    desk.root.look(Look::backdrop).add({title, label, cover});
    const QImage before = desk.window.picture();
    label.setText("魔力不足");
    QVERIFY(desk.window.picture() != before);
    label.hide();
    label.show().setText("魔力");
    QCOMPARE(desk.window.picture(), before);
    cover.show();
    QVERIFY(desk.window.picture() != before);
    cover.hide();
    QCOMPARE(desk.window.picture(), before);
  }

  /// As the main screen under the start panel: what lies wholly behind an opaque screen is painted once it shows.
  void whatChangesOutOfSightShowsAsItIsNowOnceUncovered() {
    const auto lay = [](Desk& desk, const char* text) -> std::pair<Control&, Control&> {
      Control& label = desk.make(Kind::text).setText(text).look(Look::glass).at(0.1F, 0.1F);
      Control& cover = desk.make(Kind::panel).look(Look::backdrop).size(720, 1'280).at(0, 0);
      desk.root.look(Look::backdrop).add({desk.make(Kind::image).setPicture("hero").at(0.5F, 0.5F), label, cover});
      return {label, cover};
    };
    Desk fresh;
    lay(fresh, "魔力不足").second.hide();
    Desk desk;
    auto [label, cover] = lay(desk, "魔力");
    const QImage covered = desk.window.picture();
    label.setText("魔力不足");
    QCOMPARE(desk.window.picture(), covered);
    cover.hide();
    QCOMPARE(desk.window.picture(), fresh.window.picture());
    QVERIFY(desk.window.picture() != covered);
  }

  /// Whatever the game's own face lacks is drawn with the system's, which then costs its far larger file's pages.
  void everyTextOfTheGameIsInItsOwnFace() {
    const QRawFont own = QRawFont::fromFont(theme::font(theme::bodySize, false, Face::usual));
    const QRawFont bold = QRawFont::fromFont(theme::font(theme::bodySize, true, Face::usual));
    QCOMPARE(own.familyName(), QStringLiteral("Kelvoran Sans"));
    QCOMPARE(bold.familyName(), QStringLiteral("Kelvoran Sans"));
    QCOMPARE(bold.weight(), QFont::Bold);
    // Emoji are drawn from a face of their own.
    const QRawFont system = QRawFont::fromFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    std::set<char32_t> lacking;
    const std::function<void(const Control&)> read = [&](const Control& control) {
      for (const std::string* text : {&control.text(), &control.hint()}) {
        for (const char32_t character : QString::fromStdString(*text).toUcs4()) {
          if (!own.supportsCharacter(character) && system.supportsCharacter(character)) lacking.insert(character);
        }
      }
      for (const Control* child : control.children()) read(*child);
    };
    for (const bool late : {false, true}) {
      Sitting sitting({1'280, 720});
      sitting.play(late, [&](const Canvas&) { read(sitting.player.game().root()); });
    }
    QString named;
    for (const char32_t character : lacking) named += QString::fromUcs4(&character, 1);
    QVERIFY2(lacking.empty(), qPrintable(QStringLiteral("run tools/subset-fonts.py for ") + named));
  }

  void rowsShareTheirRoomGrowWithTheirTextAndCloseGaps() {
    Desk desk;
    Control& item = desk.make(Kind::button).setText("史莱姆").stretch();
    Control& help = desk.make(Kind::button).width(touchSize);
    Control& first = desk.make(Kind::row, {item, help}).spacing(16);
    Control& second = desk.make(Kind::button);
    desk.root.add(desk.make(Kind::panel, {first, second}).spacing(0));
    QCOMPARE(desk.window.boxOf(item), QRectF(0, 0, 320, 32));
    QCOMPARE(desk.window.boxOf(help), QRectF(328, 0, 32, 32));

    item.setText("一\n二\n三");
    QVERIFY(desk.window.boxOf(second).top() > 50);
    first.hide();
    QCOMPARE(desk.window.boxOf(second).top(), 0);

    // Too narrow for three columns, a wide window gets two, at least 1080 units each way, and is filled.
    desk.window.resize(1'000, 600);
    QTRY_COMPARE(desk.window.boxOf(second), QRectF(0, 0, 1'000, touchSize * 600.0 / 1'080));
  }

  void onlySurfacesAndModalsKeepATapFromWhatIsBehind() {
    Desk desk;
    int taps = 0;
    Control& cover = desk.make(Kind::panel);
    Control& dialog = desk.make(Kind::panel).size(10, 10).at(0, 0).modal().hide();
    desk.root.add({desk.counter(Kind::button, taps), cover, dialog});
    for (const auto& [look, passes] :
         {std::pair{Look::plain, 1}, {Look::notice, 1}, {Look::card, 0}, {Look::scrim, 0}}) {
      taps = 0;
      desk.click(cover.look(look));
      QCOMPARE(taps, passes);
    }
    cover.hide();
    dialog.show();
    desk.click(desk.root);
    QCOMPARE(taps, 0);
  }

  void aLongListTakesTapsYetScrollsWithoutTapping() {
    Desk desk;
    int taps = 0;
    Control& list = desk.counter(Kind::list, taps);
    for (int row = 0; row < 600; ++row) list.add(desk.make(Kind::text).setText("魔力").look(Look::glass));
    const Control& top = *list.children().front();
    desk.root.add(list);
    desk.click(top);
    QCOMPARE(taps, 1);
    QVERIFY(desk.window.boxOf(*list.children().back()).isEmpty());

    desk.drag({100, 400}, {0, -200});
    QVERIFY(desk.window.boxOf(top).isEmpty());
    QCOMPARE(taps, 1);
    QVERIFY(list.value() > 0);
    list.setValue(0);
    QVERIFY(!desk.window.boxOf(top).isEmpty());
    list.scrollToEnd();
    QVERIFY(!desk.window.boxOf(*list.children().back()).isEmpty());
    desk.root.rewind();
    QVERIFY(!desk.window.boxOf(top).isEmpty());
  }

  void theWheelScrollsTheListUnderThePointer() {
    Desk desk;
    Control& left = desk.make(Kind::list).stretch();
    Control& right = desk.make(Kind::list).stretch();
    for (Control* list : {&left, &right}) {
      for (int row = 0; row < 100; ++row) list->add(desk.make(Kind::text).setText("魔力"));
    }
    desk.root.add(desk.make(Kind::row, {left, right}));
    const QPointF over = desk.window.boxOf(right).center();
    QWheelEvent notch(over, desk.window.mapToGlobal(over), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&desk.window, &notch);
    desk.wait(30);
    QVERIFY(right.value() > 0);
    QCOMPARE(left.value(), 0);
  }

  void aHeldButtonHearsWhenThePointerLiftsLeavesOrItHides() {
    Desk desk;
    int taps = 0;
    bool held = false;
    Control& button = desk.counter(Kind::button, taps).at(0, 0).onPointer([&](bool down) { held = down; });
    desk.root.add(button);
    const QPoint on = desk.centreOf(button);
    const std::vector<Action> endings{
        [&] { QTest::mouseRelease(&desk.window, Qt::LeftButton, {}, on); },
        [&] { QTest::mouseMove(&desk.window, {200, 200}); },
        [&] { button.hide(); },
    };
    for (const Action& end : endings) {
      QTest::mousePress(&desk.window, Qt::LeftButton, {}, on);
      QVERIFY(held);
      end();
      desk.wait(3);
      QVERIFY(!held);
      QTest::mouseRelease(&desk.window, Qt::LeftButton, {}, on);
      QCOMPARE(taps, 1);
    }
  }

  void slidersAndDropdownsReportWhatThePlayerChose() {
    Desk desk;
    int changes = 0;
    Control& slider = desk.make(Kind::slider).setRange(-80, 0).setValue(-40);
    Control& dropdown = desk.counter(Kind::dropdown, changes).setOptions({"甲", "乙"});
    desk.root.add(desk.make(Kind::panel, {slider, dropdown}));
    desk.drag(desk.centreOf(slider), {-179, 0});
    QCOMPARE(slider.value(), -80);

    desk.click(dropdown);
    desk.click(desk.centreOf(dropdown) + QPoint(0, 75));
    QCOMPARE(dropdown.value(), 1);
    QCOMPARE(changes, 1);
  }

  /// Options opened by a click are walked by keys from the chosen one, as they are when opened by a key: Down goes to
  /// the next option, not to the ground around the list that closes it.
  void optionsOpenedByAClickAreWalkedByKeysFromTheChosenOne() {
    Desk desk;
    Control& dropdown = desk.make(Kind::dropdown).setOptions({"甲", "乙", "丙"});
    desk.root.add(desk.make(Kind::panel, {dropdown}));
    desk.click(dropdown);
    QTest::keyClick(&desk.window, Qt::Key_Down);
    QTest::keyClick(&desk.window, Qt::Key_Return);
    QCOMPARE(dropdown.value(), 1);
  }

  void theDriverClicksOnlyWhatAPlayerCouldClick() {
    Stack root;
    Control button(Kind::button);
    Control cover(Kind::panel);
    root.add({button.onAction([] {}).size(200, 100).at(0, 0), cover.size(200, 100).at(0, 0)});
    Screenshots screenshots;
    QCOMPARE(screenshots.boxOf(root, button), QRectF(0, 0, 200, 100));
    for (const auto& [look, covers] : {std::pair{Look::card, true}, {Look::notice, false}, {Look::plain, false}}) {
      cover.look(look);
      QCOMPARE(screenshots.aimAt(root, button).cover, covers ? &cover : nullptr);
      QCOMPARE(screenshots.reachable(root).size(), covers ? 0U : 1U);
    }
    cover.look(Look::card).width(150);
    QVERIFY(screenshots.aimAt(root, button).point);
    button.hide();
    QVERIFY(screenshots.boxOf(root, button).isEmpty());
    QVERIFY(!screenshots.aimAt(root, button).point);
    QVERIFY(screenshots.reachable(root).empty());
  }

  void f11SwitchesFullScreenAndTheWindowKeepsItsNormalPlace() {
    Desk desk;
    const QRect normal = desk.window.geometry();
    QTest::keyClick(&desk.window, Qt::Key_F11);
    QVERIFY(desk.window.windowStates().testFlag(Qt::WindowFullScreen));
    QCOMPARE(desk.window.place().normal, normal);
    QVERIFY(desk.window.place().fullScreen);
    QTest::keyClick(&desk.window, Qt::Key_F11);
    QVERIFY(!desk.window.place().fullScreen);
  }

  void nothingIsDrawnOverAResourceRowOrAButton_data() { sittings(); }
  void nothingIsDrawnOverAResourceRowOrAButton() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    Sitting sitting(size);
    std::map<std::string, std::set<std::string>> covered;
    sitting.play(late, [&](const Canvas& scene) {
      const std::vector<const Control*> rows = sitting.resourceRows();
      const auto& placements = scene.placements();
      for (const Canvas::Placement& read : placements) {
        const Control& control = read.view->control();
        if (control.kind() != Kind::button && std::ranges::find(rows, &control) == rows.end()) continue;
        if (!hasFace(control) || isHidden(scene, read)) continue;
        for (const Canvas::Placement& other : placements) {
          if (&other != &read && decorates(other, read, &other > &read)) {
            covered[nameOf(other.view->control())].insert(nameOf(control));
          }
        }
      }
    });
    Faults faults;
    for (const auto& [decoration, what] : covered) {
      std::string over = cat(decoration, " over");
      for (const std::string& name : what) over += cat(" ", name);
      faults.insert(over);
    }
    verifyNone(faults);
  }

  void theRowsAndTheListReachBothSidesOfEveryShape_data() { sittings(); }
  void theRowsAndTheListReachBothSidesOfEveryShape() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    Sitting sitting(size);
    Faults faults;
    const Links& links = sitting.player.links();
    const std::vector<const Control*> parts{&links.useMain.STop, &links.useMain.SBottom, &links.useHelp.helpPanel};
    sitting.play(late, [&](const Canvas& scene) {
      qreal left = size.width();
      qreal right = 0;
      for (const Control* part : parts) {
        if (const Canvas::Placement* placed = scene.placementOf(*part)) {
          const QRectF drawn = scene.toPixels(placed->visible);
          left = std::min(left, drawn.left());
          right = std::max(right, drawn.right());
        }
      }
      // No flat band at either side wider than a tenth of the window.
      if (left > size.width() / 10.0) faults.insert(cat("a band of ", std::lround(left), " px at the left"));
      if (right < size.width() * 0.9) {
        faults.insert(cat("a band of ", std::lround(size.width() - right), " px at the right"));
      }
    });
    verifyNone(faults);
  }

  void everyTextIsReadAtSixteenPixelsOrMore_data() { sittings(); }
  void everyTextIsReadAtSixteenPixelsOrMore() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    if (std::min(size.width(), size.height()) < 720) QSKIP("only a window 720 px or more each way is bound to it");
    constexpr qreal leastPixels = 16;
    Sitting sitting(size);
    Faults faults;
    sitting.play(late, [&](const Canvas& scene) {
      for (const Canvas::Placement& placed : scene.placements()) {
        if (isHidden(scene, placed) || placed.visible.height() < placed.box.height() / 2) continue;
        const qreal pixels = scene.textPixels(placed);
        if (pixels > 0 && pixels < leastPixels - 0.01) {
          const Control& control = placed.view->control();
          faults.insert(cat(nameOf(control), " ", static_cast<double>(std::lround(pixels * 10)) / 10, " px at ",
                            size.width(), "x", size.height()));
        }
      }
    });
    verifyNone(faults);
  }

  void everyDialogIsReadAtSixteenPixelsOrMore_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : shapes) {
      if (std::min(size.width(), size.height()) >= 720) QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
  }
  void everyDialogIsReadAtSixteenPixelsOrMore() {
    QFETCH(QSize, size);
    constexpr qreal leastPixels = 16;
    Sitting sitting(size);
    sitting.player.record() = lateRecord();
    sitting.player.tap("buttonNewGame");
    sitting.player.wait(1);
    std::vector<Control*> sheets;
    collectSheets(sitting.player.game().root(), sheets);
    QVERIFY(sheets.size() > 40);
    Faults faults;
    for (Control* sheet : sheets) {
      sheet->show();
      std::vector<Control*> lists;
      collectLists(*sheet, lists);
      // Its lists at their top, their middle and their end.
      for (const float scrolled : {0.0F, 0.5F, 1.0F}) {
        for (Control* list : lists) list->setValue(scrolled);
        const Canvas& scene = sitting.window.scene();
        for (const Canvas::Placement& placed : scene.placements()) {
          if (!liesIn(placed.view->control(), *sheet) || placed.visible.height() < placed.box.height() / 2) continue;
          const qreal pixels = scene.textPixels(placed);
          if (pixels > 0 && pixels < leastPixels - 0.01) {
            faults.insert(cat(sheet->name(), ": ", nameOf(placed.view->control()), " ",
                              static_cast<double>(std::lround(pixels * 10)) / 10, " px"));
          }
        }
      }
      sheet->hide();
    }
    verifyNone(faults);
  }

  /// Each dialog is framed alike, its title at the left of its head and 关闭 at the right, and is as high as its
  /// content needs: a line of text is not a full-height panel.
  void everyDialogIsFramedAlikeAndAsHighAsItsContent() {
    Sitting sitting({1'280, 720});
    sitting.player.record() = lateRecord();
    sitting.player.tap("buttonNewGame");
    sitting.player.wait(1);
    std::vector<Control*> sheets;
    collectSheets(sitting.player.game().root(), sheets);
    Faults faults;
    int framed = 0;
    for (Control* sheet : sheets) {
      const Control* head = sheet->children().empty() ? nullptr : sheet->children().front();
      if (!head || head->kind() != Kind::row || head->children().front()->layout().look != Look::title) continue;
      ++framed;
      sheet->show();
      const Canvas& scene = sitting.window.scene();
      const Canvas::Placement* frame = scene.placementOf(*sheet);
      const Canvas::Placement* title = scene.placementOf(*head->children().front());
      const Canvas::Placement* close = scene.placementOf(*head->children().back());
      if (!frame || !title || !close || head->children().back()->text() != "关闭") {
        faults.insert(cat(sheet->name(), ": no 关闭 in its head"));
      } else {
        const QRectF box = scene.toPixels(frame->box);
        if (box.right() - scene.toPixels(close->box).right() > 24 ||
            scene.toPixels(close->box).top() - box.top() > 24) {
          faults.insert(cat(sheet->name(), ": 关闭 away from the head's right"));
        }
        if (sitting.window.scene().toPixels(title->box).left() - box.left() > 24 ||
            head->children().front()->layout().align == Align::centre) {
          faults.insert(cat(sheet->name(), ": its title is not at the head's left"));
        }
      }
      sheet->hide();
    }
    QVERIFY(framed > 40);
    // Two whose content is a line or two.
    for (Control* sheet :
         {&sitting.player.links().useSituation.SituationPanel, &sitting.player.links().useNet.NewsWindow}) {
      sheet->show();
      QVERIFY2(sitting.window.boxOf(*sheet).height() < 720 / 2, sheet->name().c_str());
      sheet->hide();
    }
    verifyNone(faults);
  }

  void everyButtonWithinReachIsATouchTarget_data() { sittings(); }
  void everyButtonWithinReachIsATouchTarget() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    Sitting sitting(size);
    Faults faults;
    sitting.play(late, [&](const Canvas& scene) {
      for (const Canvas::Placement& placed : scene.placements()) {
        const Control& control = placed.view->control();
        if (control.kind() != Kind::button || scene.isBehindModal(placed) || isHidden(scene, placed)) continue;
        const QSizeF box = placed.box.size();
        if (std::min(box.width(), box.height()) < touchSize - 0.01) {
          faults.insert(cat(nameOf(control), " ", std::lround(box.width()), "×", std::lround(box.height())));
        }
      }
    });
    verifyNone(faults);
  }

  void anInputTakesChineseAndAWholePastedSave() {
    Desk desk;
    Control& input = desk.make(Kind::input).lines(3);
    desk.root.add(desk.make(Kind::panel, {input}));
    desk.click(input);
    QInputMethodEvent typed;
    typed.setCommitString("魔王");
    QCoreApplication::sendEvent(desk.window.focusObject(), &typed);
    QCOMPARE(input.text(), "魔王");

    input.setText("");
    const QString save = QString("{\"mana\":1,<b>").repeated(4'000);
    QGuiApplication::clipboard()->setText(save);
    const QPoint finger = desk.centreOf(input);
    QTest::mousePress(&desk.window, Qt::LeftButton, {}, finger);
    desk.wait(60);
    QTest::mouseRelease(&desk.window, Qt::LeftButton, {}, finger);
    desk.click(finger + QPoint(40, 24));
    QVERIFY(input.text() == save.toStdString());
  }
};

}  // namespace kelvoran

QTEST_MAIN(kelvoran::WindowTest)

#include "window_test.moc"
