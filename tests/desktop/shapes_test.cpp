#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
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
#include "core/economy/production.h"
#include "core/main_controller.h"
#include "core/save/save.h"
#include "drive/player.h"
#include "drive/records.h"
#include "governance/miracle.h"
#include "help/help.h"
#include "interface/ad_buff.h"
#include "interface/anime.h"
#include "interface/lessons.h"
#include "interface/say_ani.h"
#endif

// How the window finishes what a player sees often, at each shape that the game is checked at: the tabs, the labels,
// the help under the list and the dialogs over it.
namespace kelvoran {
namespace {

const std::vector<QSize> shapes{{720, 1'280}, {768, 1'024},   {1'000, 1'000}, {1'024, 768},
                                {1'280, 720}, {1'920, 1'080}, {2'560, 1'080}};

/// Those, and the three more that the picture, the bubbles and the lists were seen at: the largest, a tall tablet's
/// and a short laptop's.
const std::vector<QSize> moreShapes = [] {
  std::vector<QSize> all = shapes;
  all.insert(all.end(), {{3'840, 2'160}, {900, 1'400}, {1'100, 700}});
  return all;
}();

const std::vector<const char*> tabs{"MainSelect",     "ScienceSelect",  "TacticsSelect",      "PoliticsSelect",
                                    "EngineerSelect", "ReligionSelect", "ElectricSelect",     "MiracleSelect",
                                    "MemorySelect",   "OverlordSelect", "PandaemoniumSelect", "EpicSelect"};

/// A sample round in the real window, with the help open or closed.
struct Round {
  Round(QSize size, bool late, bool help) : size(size) {
    player.record() = late ? lateRecord() : earlyRecord();
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.refresh();
    player.wait(1);
    if (help) player.tap("饲养史莱姆help");
    window.resize(size);
    window.setRoot(player.game().root());
    window.picture();
  }

  std::string where() const { return cat(size.width(), "x", size.height()); }
  const Canvas& scene() { return window.scene(); }

  QSize size;
  Player player;
  Window window;
};

std::string nameOf(const Control& control) {
  const Control* named = &control;
  while (named->name().empty() && named->parent()) named = named->parent();
  return named->name();
}

/// The lines that a control's own text is drawn on, at the size that it is drawn.
int linesOf(const Canvas::Placement& placed) {
  View& view = *placed.view;
  const QSizeF box = textBox(view, placed.box.size()).size();
  const theme::Type type = theme::typeOf(view.control(), view.isWide());
  const qreal shrink = std::max(0.01, view.text().drawnSize(box) / type.size);
  return static_cast<int>(std::lround(view.text().heightFor(box.width() / shrink) / (type.size * theme::lineHeight)));
}

bool liesInButton(const Control& control) {
  for (const Control* outer = control.parent(); outer; outer = outer->parent()) {
    if (outer->kind() == Kind::button) return true;
  }
  return false;
}

/// Where the letters of a control's one line of text stand, in pixels: each character an em square, on the middle of
/// its text box, as the text is drawn.
QRectF inkOf(const Canvas& scene, const Canvas::Placement& placed) {
  View& view = *placed.view;
  const QRectF box = textBox(view, placed.box.size()).translated(placed.box.topLeft());
  const theme::Type type = theme::typeOf(view.control(), view.isWide());
  const qreal width = std::min(view.text().width(), box.width());
  const qreal left = type.align == Align::centre  ? box.center().x() - width / 2
                     : type.align == Align::right ? box.right() - width
                                                  : box.left();
  return scene.toPixels(QRectF(left, box.center().y() - type.size / 2.0, width, type.size));
}

/// A label of one word or figure, which reads wrong in two halves: a button's, or a text beside others or on a button.
bool isWord(const Control& control) {
  const bool inRow = control.parent() && control.parent()->kind() == Kind::row;
  const bool label =
      control.kind() == Kind::button || (control.kind() == Kind::text && (inRow || liesInButton(control)));
  if (!label) return false;
  const QString text = QString::fromStdString(control.text());
  return !text.isEmpty() && text.size() <= 6 && !text.contains(u' ') && !text.contains(u'\n') && !text.contains(u'<');
}

/// How many pixels of a box, but those in front of it, are dimmed from one picture to the other, and of how many.
std::pair<int, int> dimmedWithin(const QImage& before, const QImage& after, const QRectF& box,
                                 const QRectF& inFront = {}) {
  int pixels = 0;
  int seen = 0;
  for (int y = static_cast<int>(box.top()) + 1; y < static_cast<int>(box.bottom()) - 1; ++y) {
    for (int x = static_cast<int>(box.left()) + 1; x < static_cast<int>(box.right()) - 1; ++x) {
      if (inFront.contains(x, y)) continue;
      ++pixels;
      if (dimmed(before.pixel(x, y), after.pixel(x, y))) ++seen;
    }
  }
  return {seen, pixels};
}

void verifyNone(const std::set<std::string>& faults) {
  for (const std::string& fault : faults) qInfo().noquote() << QString::fromStdString(fault);
  QVERIFY2(faults.empty(), cat(faults.size(), " faults, listed above").c_str());
}

}  // namespace

class ShapesTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

 private:
  static void shapesAlone() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : shapes) QTest::addRow("%dx%d", size.width(), size.height()) << size;
  }

  /// The seven shapes, or those given, each early and late, with the help open and closed.
  static void rounds(const std::vector<QSize>& sizes = shapes) {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("late");
    QTest::addColumn<bool>("help");
    for (const QSize size : sizes) {
      for (const bool late : {false, true}) {
        for (const bool help : {false, true}) {
          QTest::addRow("%dx%d, %s, help %s", size.width(), size.height(), late ? "late" : "early",
                        help ? "open" : "closed")
              << size << late << help;
        }
      }
    }
  }

 private Q_SLOTS:
  void initTestCase() { prepareWindows(); }
  void init() { QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths)")); }

  void aTabsDotTakesNoRoomFromItsLabel_data() { rounds(); }
  void aTabsDotTakesNoRoomFromItsLabel() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    QFETCH(bool, help);
    Round round(size, late, help);
    Main& main = round.player.links().useMain;
    Control& overlord = main.OverlordSelect.show();
    Control& dot = main.production.DB7;
    const auto heights = [&] {
      std::vector<qreal> found;
      found.reserve(tabs.size());
      for (const char* tab : tabs) found.push_back(round.window.boxOf(round.player.find(tab)).height());
      return found;
    };
    dot.hide();
    const std::vector<qreal> without = heights();
    dot.show();
    const std::vector<qreal> with = heights();
    QCOMPARE(with, without);
    const Canvas::Placement* label = round.scene().placementOf(overlord);
    QVERIFY(label);
    QCOMPARE(linesOf(*label), 1);
    // In its corner, within the tab.
    const QRectF tab = round.window.boxOf(overlord);
    const QRectF drawn = round.window.boxOf(dot);
    QVERIFY2(tab.contains(drawn.center()) && drawn.top() - tab.top() < 2 && tab.right() - drawn.right() < 2,
             round.where().c_str());
    // Clear of the letters, by a pixel at least.
    const QRectF letters = inkOf(round.scene(), *label);
    const QRectF mark = inkOf(round.scene(), *round.scene().placementOf(dot));
    QVERIFY2(!letters.adjusted(-1, -1, 1, 1).intersects(mark),
             cat(round.where(), ": the dot ", std::lround(mark.left()), "..", std::lround(mark.right()), " over ",
                 std::lround(letters.left()), "..", std::lround(letters.right()), " of the label")
                 .c_str());
  }

  void noLabelBreaksInsideAWord_data() { rounds(); }
  void noLabelBreaksInsideAWord() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    QFETCH(bool, help);
    Round round(size, late, help);
    std::set<std::string> faults;
    const auto look = [&](std::string_view where) {
      for (const Canvas::Placement& placed : round.scene().placements()) {
        const Control& control = placed.view->control();
        if (!isWord(control) || placed.visible.isEmpty() || round.scene().isBehindModal(placed)) continue;
        if (const int lines = linesOf(placed); lines > 1) {
          faults.insert(cat(where, ": ", nameOf(control), " \"", control.text(), "\" on ", lines, " lines"));
        }
      }
    };
    for (const char* tab : tabs) {
      if (!round.player.canTap(tab)) continue;
      round.player.tap(tab);
      look(tab);
    }
    if (late) {
      round.player.tap("TacticsSelect");
      round.player.tap("ButtonSituation");
      look("局势分析");
    }
    // The cards of a grid of two, whose figures are short early (花费1000 beside 铁全局) and long late, and a row of
    // tabs named after the kings.
    round.player.tap("ScienceSelect");
    round.player.press("精神修炼");
    look("精神修炼");
    if (late) round.player.tap("OverlordSelect");
    round.player.press("OpenSitennouMenu");
    look("四天王");
    verifyNone(faults);
  }

  void theHelpBoxUnderTheListIsAsHighAsItsText_data() { rounds(); }
  void theHelpBoxUnderTheListIsAsHighAsItsText() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    QFETCH(bool, help);
    Round round(size, late, help);
    Help& helping = round.player.links().useHelp;
    const Control& box = *helping.helpPanelTxt.parent();
    if (!help) {
      QVERIFY(round.window.boxOf(helping.helpPanel).isEmpty());
      return;
    }
    std::set<std::string> faults;
    // A line, the two of a topic, and a long one that scrolls where the panel stops growing.
    for (const std::string& text :
         std::vector<std::string>{"你好", helping.helpPanelTxt.text(), std::string(600, 'x')}) {
      helping.GetHelp(text);
      const QRectF drawn = round.window.boxOf(box);
      const Canvas::Placement* placed = round.scene().placementOf(helping.helpPanelTxt);
      QVERIFY(placed);
      const qreal needs = round.scene().toPixels(placed->box).height();
      const qreal padding = round.scene().toPixels(QRectF(0, 0, 0, 2 * 16)).height();
      // The box holds the text and its padding, and no more than a few pixels besides, unless the text scrolls. A
      // column of its own keeps the panel at its least height, which the box fills.
      const bool ownColumn = size.width() >= 1'280 && size.width() > size.height();
      const qreal least = round.scene().toPixels(QRectF(0, 0, 0, 280)).height();
      const bool atLeast = ownColumn && round.window.boxOf(helping.helpPanel).height() <= least + 1;
      if (drawn.height() > needs + padding + 4 && !atLeast) {
        faults.insert(
            cat(round.where(), ": ", std::lround(needs), " px of text in a ", std::lround(drawn.height()), " px box"));
      }
    }
    verifyNone(faults);
  }

  /// The castle stays whole in the column's width, and with the moon beside it, in the meadow that the rows leave
  /// wherever they leave it two fifths of the column or more: a window as wide as two screens too, where the picture
  /// once had to be drawn so large that the moon stood up under the ticker and the first row.
  void theMeadowKeepsItsCastleAndItsMoonInSight_data() {
    std::vector<QSize> sizes = shapes;
    sizes.emplace_back(3'840, 1'080);
    rounds(sizes);
  }
  void theMeadowKeepsItsCastleAndItsMoonInSight() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    QFETCH(bool, help);
    Round round(size, late, help);
    const Control* meadow = nullptr;
    const Control* walks = nullptr;
    for (const Control* child : round.player.links().useMain.STop.children()) {
      if (child->picture() == "meadow") meadow = child;
      // What walks there stands in what the rows leave of the meadow.
      if (child->kind() == Kind::stack && !walks) walks = child;
    }
    QVERIFY(meadow && walks);
    const QRectF castle = drawnPart(round.window, *meadow, "castle");
    const QRectF moon = drawnPart(round.window, *meadow, "moon");
    const QRectF shown = round.scene().toPixels(round.scene().placementOf(*meadow)->visible);
    QVERIFY(!castle.isEmpty() && !moon.isEmpty());
    // Of its width, what the meadow leaves in sight.
    const qreal inSight = (castle & shown).width() / castle.width();
    QVERIFY2(inSight > 0.99, cat(round.where(), ": ", std::lround(inSight * 100), "% of the castle in sight").c_str());

    const Canvas::Placement* placed = round.scene().placementOf(*walks);
    const QRectF free = placed ? round.scene().toPixels(placed->box) & shown : QRectF();
    if (free.height() < shown.height() * 2 / 5) return;
    for (const auto& [part, box] : {std::pair{"castle", castle}, std::pair{"moon", moon}}) {
      QVERIFY2(free.adjusted(-1, -1, 1, 1).contains(box),
               cat(round.where(), ": the ", part, " at ", std::lround(box.top()), "..", std::lround(box.bottom()),
                   " px, the rows leave ", std::lround(free.top()), "..", std::lround(free.bottom()))
                   .c_str());
    }
  }

  /// The title's button stands clear of the slime and the goblin, and its ground shows no seam; no lesson's line
  /// starts further right than the others.
  void theTitleAndTheLessonsHaveNoRoughEdges_data() { shapesAlone(); }
  void theTitleAndTheLessonsHaveNoRoughEdges() {
    QFETCH(QSize, size);
    Player player;
    Window window;
    window.resize(size);
    window.setRoot(player.game().root());
    window.picture();
    const Control& title = player.links().useMain.StartTitle;
    const QRectF button = window.boxOf(player.find("buttonNewGame"));
    const QRectF slime = drawnPart(window, title, "slime");
    const QRectF goblin = drawnPart(window, title, "goblin");
    const qreal air = std::min(button.left() - slime.right(), goblin.left() - button.right());
    const std::string where = cat(size.width(), "x", size.height());
    QVERIFY2(air >= 16 || slime.bottom() < button.top() || slime.top() > button.bottom(),
             cat(where, ": ", std::lround(air), " px between the button and the creatures").c_str());

    // A seam is a column one pixel wide that differs from both its neighbours all the way down the ground below the
    // button.
    const QImage picture = window.picture().convertToFormat(QImage::Format_RGB32);
    const int top = static_cast<int>(button.bottom()) + 8;
    QVERIFY(picture.height() - top >= 8);
    for (int x = 1; x + 1 < picture.width(); ++x) {
      int rows = 0;
      for (int y = top; y < picture.height(); ++y) {
        const QRgb pixel = picture.pixel(x, y);
        if (pixel != picture.pixel(x - 1, y) && pixel != picture.pixel(x + 1, y)) ++rows;
      }
      QVERIFY2(rows < (picture.height() - top) / 2, cat(where, ": a seam at ", x, " px").c_str());
    }

    // Nor does a row one pixel high stand out of the picture across the window, lighter or darker than the rows
    // above and below it, where two shapes meet.
    const auto stands = [](int pixel, int above, int below) {
      return (pixel > above && pixel > below) || (pixel < above && pixel < below);
    };
    for (int y = 1; y + 1 < picture.height(); ++y) {
      int columns = 0;
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        const QRgb above = picture.pixel(x, y - 1);
        const QRgb below = picture.pixel(x, y + 1);
        if (stands(qRed(pixel), qRed(above), qRed(below)) && stands(qBlue(pixel), qBlue(above), qBlue(below))) {
          ++columns;
        }
      }
      QVERIFY2(columns < picture.width() / 2, cat(where, ": a seam across at ", y, " px").c_str());
    }

    for (const LessonRow& lesson : lessons()) {
      for (const std::string_view page : lesson.pages) {
        for (const QString& line : QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())).split(u'\n')) {
          QVERIFY2(!line.startsWith(u' '), qPrintable(line));
        }
      }
    }
  }

  /// What the start panel tells, over a save that cannot be read or beside one that can, is light text on a ground of
  /// its own: wherever it stands on the picture (the moon, the glowing door, the castle's windows), the ground within
  /// a few pixels of every letter holds 4.5:1 against white.
  void theStartPanelsNoticesStandOnAGroundThatHoldsThem_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("save");
    for (const QSize size : moreShapes) {
      for (const char* save : {"a folder in its place", "a file in the folder's place", "one saved before"}) {
        QTest::addRow("%dx%d, %s", size.width(), size.height(), save) << size << QString::fromLatin1(save);
      }
    }
  }
  void theStartPanelsNoticesStandOnAGroundThatHoldsThem() {
    QFETCH(QSize, size);
    QFETCH(QString, save);
    const QTemporaryDir data;
    const Path folder = data.path().toStdString();
    if (save.startsWith(u"a folder")) std::filesystem::create_directories(folder / "Save" / "SaveDataV2.sav");
    if (save.startsWith(u"a file")) std::ofstream(folder / "Save").put('x');
    Player player({.dataFolder = folder});
    if (save.startsWith(u"one saved")) {
      player.record() = earlyRecord();
      player.tap("buttonNewGame");
      player.wait(6);
      player.relaunch(0);
    }
    Window window;
    window.resize(size);
    window.setRoot(player.game().root());
    const Control& notice = player.find("SaveMSG");
    QVERIFY(!notice.text().empty());
    const QRect box = window.boxOf(notice).toAlignedRect();
    QVERIFY(!box.isEmpty());
    const QImage picture = window.picture().convertToFormat(QImage::Format_RGB32);
    const int poor = pixelsOnAPoorGround(picture, box, 6);
    QVERIFY2(poor == 0, cat(size.width(), "x", size.height(), ": ", poor, " of ", box.width() * box.height(),
                            " pixels of the notice on a ground under 4.5:1")
                            .c_str());
  }

  /// A bubble is read, and it is seen at every shape: at each of the places that the bubbles take by turns, with the
  /// warning of a negative yield shown, the hero out or not (at the right, where it comes, as high as the bubble) and
  /// the materials open or not, it stands whole in front of every creature and notice, clear of all that the notices
  /// show, of every resource row and of every button, a margin in from the edges of the window, its text at least
  /// 16 px where the window's shorter side is 720 px or more; and the rows stand as they stand without it.
  void aBubbleStandsInFrontOfTheCreaturesAndClearOfTheNotices_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : moreShapes) QTest::addRow("%dx%d", size.width(), size.height()) << size;
    QTest::addRow("800x600") << QSize(800, 600);
  }
  void aBubbleStandsInFrontOfTheCreaturesAndClearOfTheNotices() {
    QFETCH(QSize, size);
    Round round(size, true, false);
    Player& player = round.player;
    const Links& links = player.links();
    Control& bubble = links.useSayAni.bubble;
    const Control& hero = links.useADbuff.HeroIcon;
    const Control& notices = *hero.parent();
    player.record().Set2 = true;
    const Main& main = links.useMain;
    std::set<const Control*> rows{&main.ElectricPower.Grid, &main.Calculate.Grid, &main.CapitalismPower.Grid};
    for (const Counter& counter : main.counters) rows.insert(&counter.Grid);
    const Control* list = &main.counters[mana].Grid;
    while (list->kind() != Kind::list) list = list->parent();
    std::set<std::string> faults;
    for (int each = 0; each < 12; ++each) {
      const bool materials = each >= 6;
      const bool heroOut = each % 6 >= 3;
      const int turn = each % 3;
      player.tap(materials ? "MiracleSelect" : "MainSelect");
      for (int waited = 0; waited < 40 && bubble.visible(); ++waited) player.wait(0.5);
      for (int waited = 0; waited < 40 && !bubble.visible(); ++waited) player.wait(0.5);
      QVERIFY(bubble.visible());
      // The hero out at the right, where it comes, as high as the bubble would stand, which pushes the bubble aside.
      const float high = bubble.layout().place.value_or(Place{}).y;
      links.useADbuff.HeroIcon.at(0.92F, std::min(high, 0.83F)).setVisible(heroOut);
      // The longest of what they say.
      bubble.setText("人类从历史上获取的唯一教训，就是人类不会从历史上获取教训！");
      round.window.picture();
      const std::string where = cat(round.where(), materials ? " with the materials" : "",
                                    heroOut ? " and the hero" : "", ", turn ", turn, ": ");
      QVERIFY2(bool(round.scene().placementOf(hero)) == heroOut &&
                   round.scene().placementOf(links.useMain.production.NegativeRemind),
               where.c_str());
      const Canvas::Placement* said = round.scene().placementOf(bubble);
      if (!said) {
        faults.insert(cat(where, "no bubble"));
        continue;
      }
      if (said->visible != said->box) faults.insert(cat(where, "the bubble is cut off"));
      const qreal pixels = round.scene().textPixels(*said);
      if (std::min(size.width(), size.height()) >= 720 && pixels < 16) {
        faults.insert(cat(where, "the bubble's text is ", pixels, " px"));
      }
      // The rows stand as they would without it.
      const auto rowsNow = [&] {
        std::vector<QRectF> boxes{round.scene().placementOf(*list)->visible};
        for (const Control* row : rows) {
          const Canvas::Placement* placed = round.scene().placementOf(*row);
          boxes.push_back(placed ? placed->visible : QRectF());
        }
        return boxes;
      };
      const std::vector<QRectF> withBubble = rowsNow();
      bubble.hide();
      round.window.picture();
      if (rowsNow() != withBubble) faults.insert(cat(where, "the rows move as the bubble comes"));
      bubble.show();
      round.window.picture();
      said = round.scene().placementOf(bubble);
      QVERIFY(said);
      const QRectF window = QRectF(QPointF(), round.scene().extent()) - (QMarginsF() + theme::spacing);
      if (!window.contains(said->box)) faults.insert(cat(where, "the bubble touches the edge of the window"));
      for (const Canvas::Placement& placed : round.scene().placements()) {
        const Control& control = placed.view->control();
        const bool walks = std::ranges::any_of(links.useAnime.walkers,
                                               [&](const Walker& walker) { return &walker.sprite == &control; });
        const bool notes = control.isWithin(notices);
        if ((walks || notes) && &placed > said) faults.insert(cat(where, nameOf(control), " in front of the bubble"));
        const bool read = (notes || rows.contains(&control) || control.kind() == Kind::button) && hasFace(control);
        if (read && placed.visible.intersects(said->visible))
          faults.insert(cat(where, nameOf(control), " under the bubble"));
      }
    }
    verifyNone(faults);
  }

  /// In the shapes that dock the help under the list, the ? of one of a long list's last rows opens a help that would
  /// take that very row's room: the list scrolls so that the row that the help speaks of stays in sight, clear of it.
  void theRowWhoseQuestionMarkOpensTheHelpStaysInSight_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : moreShapes) QTest::addRow("%dx%d", size.width(), size.height()) << size;
  }
  void theRowWhoseQuestionMarkOpensTheHelpStaysInSight() {
    QFETCH(QSize, size);
    Round round(size, true, false);
    Player& player = round.player;
    Help& helping = player.links().useHelp;
    std::set<std::string> faults;
    for (const auto& [tab, asked] :
         {std::pair{"EpicSelect", "穿梭站help"}, std::pair{"PoliticsSelect", "切换龙珠类型help"}}) {
      player.tap(tab);
      // That row's ?, and the last of the list's.
      Control& first = player.find(asked);
      const Control* list = first.parent();
      while (list->kind() != Kind::list) list = list->parent();
      Control* last = &first;
      for (Control* row : list->children()) {
        for (Control* child : row->children()) {
          if (row->visible() && child->visible() && child->layout().look == Look::help) last = child;
        }
      }
      for (Control* ask : {&first, last}) {
        helping.helpPanel.hide();
        // As the driver taps: scrolled into view, then tapped.
        QVERIFY(round.window.aimAt(*ask).point);
        round.window.tapped(*ask);
        player.tap(*ask);
        const QRectF help = round.window.boxOf(helping.helpPanel);
        QVERIFY(!help.isEmpty());
        const Canvas::Placement* row = round.scene().placementOf(*ask->parent());
        if (!row || row->visible.height() < row->box.height() - 0.5) {
          faults.insert(cat(round.where(), ": the row of ", ask->name(), " is not drawn whole"));
        } else if (round.scene().toPixels(row->visible).intersects(help)) {
          faults.insert(cat(round.where(), ": the row of ", ask->name(), " under the help"));
        }
      }
    }
    verifyNone(faults);
  }

  /// A list scrolled by the wheel, to its end by a key, or by the window to bring the row of a ? back into sight
  /// comes back to the same place when the window is resized away and back.
  void aListComesBackToItsPlaceAfterAResizeAwayAndBack_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("how");
    QTest::addRow("宗教 at 1000x1000 after the wheel") << QSize(1'000, 1'000) << QStringLiteral("wheel");
    QTest::addRow("奇迹 at 720x1280 after End") << QSize(720, 1'280) << QStringLiteral("End");
    QTest::addRow("the saves at 1000x1000 after a ?") << QSize(1'000, 1'000) << QStringLiteral("help");
  }
  void aListComesBackToItsPlaceAfterAResizeAwayAndBack() {
    QFETCH(QSize, size);
    QFETCH(QString, how);
    Round round(size, true, false);
    Player& player = round.player;
    Control* row = nullptr;
    if (how == u"wheel") {
      player.tap("ReligionSelect");
      row = &player.find("传教help");
    } else if (how == u"End") {
      player.tap("MiracleSelect");
      row = &player.find("千年古木help");
    } else {
      player.tap("OpenSetupMenu");
      player.tap("存档管理");
      row = &player.find("删除广告文件help");
    }
    const Control* list = row->parent();
    while (list->kind() != Kind::list) list = list->parent();
    round.window.picture();
    if (how == u"wheel") {
      const QPointF over = round.window.boxOf(*list).center();
      QWheelEvent notch(over, over, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(&round.window, &notch);
    } else if (how == u"End") {
      round.window.tapped(*row);
      QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
      QCoreApplication::sendEvent(&round.window, &end);
    } else {
      QVERIFY(round.window.aimAt(*row).point);
      round.window.tapped(*row);
      player.tap(*row);
    }
    for (int frame = 0; frame < 60; ++frame) round.window.advance(1.0 / 60);
    round.window.picture();
    const auto scrolled = [&] { return round.scene().placementOf(*list)->view->scrolled() * round.scene().unit(); };
    const qreal before = scrolled();
    QVERIFY2(before > 0, "the list has not scrolled");
    std::set<std::string> faults;
    // Every other shape, and a little taller, shorter or wider, as a window's edge is dragged.
    std::vector<QSize> aways{size + QSize(0, 40), size - QSize(0, 40), size + QSize(40, 0)};
    std::ranges::copy_if(moreShapes, std::back_inserter(aways), [&](QSize away) { return away != size; });
    for (const QSize away : aways) {
      round.window.resize(away);
      round.window.picture();
      round.window.resize(size);
      round.window.picture();
      if (std::abs(scrolled() - before) > 0.5) {
        faults.insert(
            cat("away to ", away.width(), "x", away.height(), ": the list moved by ", scrolled() - before, " px"));
      }
    }
    verifyNone(faults);
  }

  void aDockedDialogStandsOverWhatItCoversDimmedAndOneAtATime_data() { rounds(); }
  void aDockedDialogStandsOverWhatItCoversDimmedAndOneAtATime() {
    QFETCH(QSize, size);
    QFETCH(bool, late);
    QFETCH(bool, help);
    Round round(size, late, help);
    struct Case {
      const char* tab;
      std::vector<const char*> taps;
      const char* dialog;
      const char* openedFrom = nullptr;
    };
    std::vector<Case> cases{
        {"MainSelect", {"OpenSetupMenu"}, "SetupMenu"},
        {"MainSelect", {"OpenSetupMenu", "DoShowNews"}, "NewsWindow", "SetupMenu"},
    };
    if (late) {
      cases.push_back({"TacticsSelect", {"ButtonSituation"}, "SituationPanel"});
      cases.push_back({"PoliticsSelect", {"buttonParliament"}, "ParliamentMenu"});
    }
    std::set<std::string> faults;
    for (const Case& step : cases) {
      round.player.tap(step.tab);
      const QImage before = round.window.picture().convertToFormat(QImage::Format_RGB32);
      for (const char* tap : step.taps) round.player.tap(tap);
      const Control& dialog = round.player.find(step.dialog);
      const QRectF box = round.window.boxOf(dialog);
      // Below it and its shadow, to the foot of its room or the docked help in front of that, the tab that it was
      // opened over shows dimmed, and no wall of one colour.
      QRectF room = round.window.boxOf(*dialog.parent());
      const QRectF docked = round.window.boxOf(round.player.links().useHelp.helpPanel);
      if (docked.intersects(room)) room.setBottom(docked.top());
      const qreal shadow = round.scene().toPixels(QRectF(0, 0, 0, theme::shadowReach)).height();
      const QImage after = round.window.picture().convertToFormat(QImage::Format_RGB32);
      const auto [seen, pixels] = dimmedWithin(
          before, after, QRectF(QPointF(box.left(), box.bottom() + shadow + 1), QPointF(box.right(), room.bottom())));
      if (seen < pixels * 95 / 100) {
        faults.insert(cat(round.where(), ": ", step.dialog, " over ", pixels - seen, " of ", pixels,
                          " pixels that are not the tab dimmed"));
      }
      // One opened from another stands in its place, and Escape gives that back.
      if (step.openedFrom && !round.window.boxOf(round.player.find(step.openedFrom)).isEmpty()) {
        faults.insert(cat(round.where(), ": ", step.dialog, " and ", step.openedFrom, " at once"));
      }
      round.player.game().escape();
      if (step.openedFrom && round.window.boxOf(round.player.find(step.openedFrom)).isEmpty()) {
        faults.insert(cat(round.where(), ": Escape from ", step.dialog, " leaves no ", step.openedFrom));
      }
      if (step.openedFrom) round.player.game().escape();
      if (!round.window.boxOf(dialog).isEmpty()) faults.insert(cat(round.where(), ": ", step.dialog, " stays"));
    }
    verifyNone(faults);
  }

  /// The boxes that float ask a question that must be answered first: the help docked beside them dims as all else
  /// does and takes no tap, though what it says may still be read. Each is framed as every box is, alike at any shape:
  /// the dark sheet, its title at the left in the title's colour, a margin to its room's sides.
  void aBoxThatFloatsIsModalOverTheHelpTooAndFramedAsEveryBox_data() { shapesAlone(); }
  void aBoxThatFloatsIsModalOverTheHelpTooAndFramedAsEveryBox() {
    QFETCH(QSize, size);
    Round round(size, true, true);
    Player& player = round.player;
    Help& helping = player.links().useHelp;
    struct Case {
      const char* box;
      std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"Delete1", [&] { player.press("OpenDelete1"); }},
        {"Out", [&] { player.links().useSave.Out.show(); }},
        {"MadantPanel", [&] { player.press("bottonMadant"); }},
        {"QuitQuestion", [&] { QVERIFY(!player.close()); }},
    };
    // A record of a later version is never saved here, so quitting asks first; the help says so meanwhile.
    player.record().GameVer = 9;
    player.wait(6);
    std::set<std::string> faults;
    struct Framing {
      QColor face;
      qreal titleAt;
      QColor ink;
      qreal margin;

      bool isLike(const Framing& other) const {
        const auto near = [](const QColor& one, const QColor& two) {
          return std::abs(one.red() - two.red()) + std::abs(one.green() - two.green()) +
                     std::abs(one.blue() - two.blue()) <=
                 12;
        };
        return near(face, other.face) && std::abs(titleAt - other.titleAt) <= 1 && near(ink, other.ink) &&
               std::abs(margin - other.margin) <= 1;
      }
      std::string said() const {
        return cat("face ", face.name().toStdString(), ", title at ", std::lround(titleAt), " px in ",
                   ink.name().toStdString(), ", a margin of ", std::lround(margin), " px");
      }
    };
    std::optional<Framing> framing;
    for (const Case& step : cases) {
      const QImage before = round.window.picture().convertToFormat(QImage::Format_RGB32);
      step.open();
      const Control* box = &player.find(step.box);
      // The quit question is the dimming, with the box on it.
      if (box->layout().look == Look::scrim) box = box->children().front();
      const QImage after = round.window.picture().convertToFormat(QImage::Format_RGB32);
      const QRectF help = round.window.boxOf(helping.helpPanel);
      if (help.isEmpty()) faults.insert(cat(round.where(), ": the help closed with ", step.box));
      const auto [seen, pixels] =
          dimmedWithin(before, after, help - (QMarginsF() + 8), round.window.boxOf(*box) + (QMarginsF() + 48));
      if (seen < pixels * 95 / 100) faults.insert(cat(round.where(), ": the help is bright beside ", step.box));
      for (const Reach& listed : round.window.reach()) {
        if (listed.control->isWithin(helping.helpPanel)) {
          faults.insert(cat(round.where(), ": ", nameOf(*listed.control), " takes a tap beside ", step.box));
        }
      }
      // Its face at the middle of its left padding, where the title starts, and the colour of the title's letters;
      // and its margin to the column that it floats in.
      const QRectF drawn = round.window.boxOf(*box);
      const Control& head = *box->children().front();
      const Control& title = head.kind() == Kind::row ? *head.children().front() : head;
      const QRectF heading = round.window.boxOf(title);
      QRgb ink = 0;
      int darkest = 256 * 3;
      for (int y = static_cast<int>(heading.top()); y < static_cast<int>(heading.bottom()); ++y) {
        for (int x = static_cast<int>(heading.left()); x < static_cast<int>(heading.right()); ++x) {
          const QRgb pixel = after.pixel(x, y);
          // The letters of a light title on a dark sheet are its brightest pixels.
          if (const int sum = qRed(pixel) + qGreen(pixel) + qBlue(pixel); 768 - sum < darkest) {
            darkest = 768 - sum;
            ink = pixel;
          }
        }
      }
      const QRgb face = after.pixel(static_cast<int>(drawn.left() + (heading.left() - drawn.left()) / 2),
                                    static_cast<int>(drawn.center().y()));
      const QRectF column = round.window.boxOf(*box->parent());
      const qreal margin = std::min(drawn.left() - column.left(), column.right() - drawn.right());
      const Framing framed{
          .face = QColor(face), .titleAt = heading.left() - drawn.left(), .ink = QColor(ink), .margin = margin};
      if (!framing) framing = framed;
      if (!framed.isLike(*framing)) {
        faults.insert(cat(round.where(), ": ", step.box, " framed unlike ", cases.front().box, " (", framed.said(),
                          "; ", framing->said(), ")"));
      }
      if (margin < 8) faults.insert(cat(round.where(), ": ", step.box, " touches the sides of its column"));
      player.game().escape();
      if (player.sees(step.box)) faults.insert(cat(round.where(), ": ", step.box, " stays after Escape"));
    }
    verifyNone(faults);
  }
};

}  // namespace kelvoran

QTEST_MAIN(kelvoran::ShapesTest)

#include "shapes_test.moc"
