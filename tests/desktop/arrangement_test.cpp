#include <QRegularExpression>
#include <QTest>

#include "desktop/text_block.h"
#include "desktop/theme.h"
#include "desktop/window.h"

// The meta-object compiler cannot read the Chinese names of the game's items.
#ifndef Q_MOC_RUN
#include "core/economy/production.h"
#include "core/main_controller.h"
#include "core/screen_size.h"
#include "desktop/frame_loop.h"
#include "drive/player.h"
#include "drive/records.h"
#include "governance/memory.h"
#include "governance/miracle.h"
#include "help/help.h"
#include "interface/ad_buff.h"
#include "interface/anime.h"
#include "interface/say_ani.h"
#include "interface/teach.h"
#include "interface/test_scroll.h"
#endif

namespace kelvoran {
namespace {

/// The late sample round in the real window, with the help panel open and the creatures about.
struct Realm {
  explicit Realm(QSize size) {
    player.record() = lateRecord();
    player.record().TeachNum = 99;
    window.resize(size);
    window.show();
    player.press("buttonNewGame");
    player.record().Set2 = true;
    player.links().useHelp.GetHelp("你好");
    player.wait(2);
    window.picture();
  }

  QRectF box(const Control& control) { return window.boxOf(control); }
  /// Of the rows that are drawn, as far as they are in sight.
  std::vector<QRectF> rows() {
    Main& main = player.links().useMain;
    std::vector<const Counter*> counters{&main.ElectricPower, &main.Calculate, &main.CapitalismPower};
    for (const Counter& counter : main.counters) counters.push_back(&counter);
    std::vector<QRectF> boxes;
    for (const Counter* counter : counters) {
      const QRectF drawn = box(counter->Grid);
      if (counter->Grid.shown() && !drawn.isEmpty()) boxes.push_back(drawn);
    }
    return boxes;
  }

  Player player;
  Window window;
  const FrameLoop loop{player.game(), window, player.clock};
};

/// What is drawn of the plain texts and the buttons under `control`.
void collectReadings(Realm& realm, const Control& control, std::vector<std::pair<const Control*, QRectF>>& found) {
  if (!control.visible()) return;
  if (control.kind() == Kind::button || (control.kind() == Kind::text && control.layout().look == Look::plain)) {
    const QRectF drawn = realm.box(control);
    if (!drawn.isEmpty()) found.emplace_back(&control, drawn);
  }
  for (const Control* child : control.children()) collectReadings(realm, *child, found);
}

Control* firstList(Control& control) {
  if (control.kind() == Kind::list) return &control;
  for (Control* child : control.children()) {
    if (Control* list = firstList(*child)) return list;
  }
  return nullptr;
}

/// Grown by half a pixel, for the rounding of whole pixels.
bool meet(const QRectF& one, const QRectF& other) { return one.intersects(other.adjusted(0.5, 0.5, -0.5, -0.5)); }

}  // namespace

class ArrangementTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

 private Q_SLOTS:
  void initTestCase() { prepareWindows(); }
  void init() { QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths)")); }

  void aWideWindowStandsTheRowsTheListAndTheHelpSideBySide() {
    Realm realm({1'280, 720});
    Main& main = realm.player.links().useMain;
    const QRectF rows = realm.box(main.STop);
    const QRectF list = realm.box(main.SBottom);
    const QRectF help = realm.box(realm.player.links().useHelp.helpPanel);
    QVERIFY(rows.left() < 1 && rows.right() <= list.left());
    QVERIFY(help.left() >= list.right() && help.right() > 1'270);
    QCOMPARE(list.height(), 720);
    // Scaled by height: body text is 16 px or more, and every resource row is in sight at once.
    QVERIFY(theme::bodySize * realm.window.boxOf(main.SBottom).height() / 1'080 >= 16);
    QVERIFY(realm.rows().size() >= 21);
    for (const QRectF& row : realm.rows()) QVERIFY(rows.contains(row) && row.height() > 20);
  }

  void theHelpTakesTheRoomItsTextNeedsAndLeavesTheRowsAndTheMeadowWhereTheyWere_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size :
         {QSize(1'280, 720), QSize(2'560, 1'080), QSize(1'000, 1'000), QSize(1'024, 768), QSize(720, 1'280)}) {
      QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
  }
  void theHelpTakesTheRoomItsTextNeedsAndLeavesTheRowsAndTheMeadowWhereTheyWere() {
    QFETCH(QSize, size);
    Realm realm(size);
    Main& main = realm.player.links().useMain;
    Help& help = realm.player.links().useHelp;
    const auto heightWith = [&](const std::string& text) {
      help.GetHelp(text);
      realm.player.wait(0.1);
      realm.window.picture();
      return realm.box(help.helpPanel).height();
    };
    const qreal twoLines = heightWith("你好");
    const qreal sixLines = heightWith(cat("你好", std::string(5, '\n'), "再见"));
    const qreal scrolling = heightWith(std::string(400, '\n'));
    // A short text leaves most of the window to the list; a longer one takes more, and a very long one scrolls
    // within a bound that still leaves the list its rows.
    QVERIFY(twoLines < size.height() * 0.4);
    QVERIFY(sixLines > twoLines + 40);
    QVERIFY(scrolling >= sixLines);
    QVERIFY(realm.box(main.SBottom).height() >= size.height() * 0.45);

    const QRectF rowsOpen = realm.box(main.STop);
    const std::vector<QRectF> open = realm.rows();
    help.helpPanel.hide();
    realm.player.wait(0.1);
    realm.window.picture();
    if (size.width() > size.height()) {
      QCOMPARE(realm.box(main.STop), rowsOpen);
      QCOMPARE(realm.rows(), open);
    }
  }

  void theTickerReadsAPhraseClearOfTheGearAndTheGearClearOfTheWindowsEdges() {
    for (const QSize size :
         {QSize(720, 1'280), QSize(1'000, 1'000), QSize(1'024, 768), QSize(1'280, 720), QSize(2'560, 1'080)}) {
      Realm realm(size);
      const QString shape = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      const Control& ticker = realm.player.links().useTestScroll.ScrollMSGTxt;
      const QRectF text = realm.box(ticker);
      const QRectF gear = realm.box(realm.player.find("OpenSetupMenu"));
      // The gear is a touch target wide, which gives the scale.
      const qreal unit = gear.width() / touchSize;
      QVERIFY2(gear.left() - text.right() >= 8 * unit, qPrintable(shape));
      QVERIFY2(gear.top() >= 4 * unit && gear.right() <= size.width() - 4 * unit, qPrintable(shape));
      QVERIFY2(text.width() >= 12 * theme::typeOf(ticker, size.height() < 1'280).size * unit, qPrintable(shape));
    }
  }

  void aTallWindowKeepsTheRowsAboveTheList() {
    Realm realm({720, 1'280});
    Main& main = realm.player.links().useMain;
    const QRectF list = realm.box(main.SBottom);
    QVERIFY(realm.box(main.STop).bottom() <= list.top());
    QCOMPARE(list.width(), 720);
    QVERIFY(realm.box(realm.player.links().useHelp.helpPanel).bottom() <= list.top() + 1);
  }

  void nothingThatWalksCoversARowInEitherShape() {
    for (const QSize size : {QSize(1'280, 720), QSize(720, 1'280), QSize(1'920, 1'080), QSize(420, 640)}) {
      Realm realm(size);
      std::vector<const Control*> walkers;
      for (const Walker& walker : realm.player.links().useAnime.walkers) walkers.push_back(&walker.sprite);
      walkers.push_back(&realm.player.links().useSayAni.bubble.show());
      realm.player.wait(1);
      int drawn = 0;
      for (const Control* walker : walkers) {
        const QRectF box = realm.box(*walker);
        if (box.isEmpty()) continue;
        ++drawn;
        for (const QRectF& row : realm.rows())
          QVERIFY2(!meet(box, row), qPrintable(QString::fromStdString(walker->name())));
      }
      // A tall window late in a round leaves no meadow below the rows, and what walks there is not drawn.
      if (size.width() > size.height()) QVERIFY(drawn > 0);
    }
  }

  // The warning stands at the meadow's foot, the materials card in its corner, an announcement near its head and the
  // hero at its right: in a narrow, short meadow they would meet.
  void theNoticesInTheMeadowStandClearOfEachOtherInEveryShape() {
    for (const QSize size : {QSize(1'280, 720), QSize(1'000, 1'000), QSize(1'024, 768), QSize(768, 1'024),
                             QSize(2'560, 1'080), QSize(720, 1'280)}) {
      Realm realm(size);
      const QString shape = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      const Links& links = realm.player.links();
      Production& production = links.useMain.production;
      realm.player.tap("霸业");
      if (!links.useMiracle.MiracleNum.visible()) realm.player.tap("素材一览");
      production.NegativeRemind.show();
      production.DragonBallMSG.setText("获得了一颗龙珠（1/7）");
      production.DragonBallPanel.show();
      links.useADbuff.HeroIcon.show();
      realm.player.wait(0.1);
      const std::vector<const Control*> notices{&production.NegativeRemind, &links.useMiracle.MiracleNum,
                                                &production.DragonBallPanel, &links.useADbuff.HeroIcon};
      for (const Control* one : notices) {
        QVERIFY2(!realm.box(*one).isEmpty(), qPrintable(shape + " " + QString::fromStdString(one->name())));
        for (const Control* other : notices) {
          if (one < other) QVERIFY2(!meet(realm.box(*one), realm.box(*other)), qPrintable(shape));
        }
      }
      for (const QRectF& row : realm.rows()) {
        QVERIFY2(!meet(row, realm.box(links.useMiracle.MiracleNum)), qPrintable(shape));
      }
    }
  }

  void aSplitScreenShortensTheRowsOfAWideWindowAndLengthensItsMeadow() {
    Realm realm({1'920, 1'080});  // a unit to the pixel
    const std::vector<const Walker*> walkers = [&] {
      std::vector<const Walker*> all;
      for (const Walker& walker : realm.player.links().useAnime.walkers) all.push_back(&walker);
      return all;
    }();
    realm.player.press("SplitScreen");
    realm.player.wait(1);
    const std::vector<QRectF> rows = realm.rows();
    QVERIFY(!rows.empty() && rows.size() < 21);
    for (const QRectF& row : rows) QVERIFY(row.bottom() <= headerHeight + splitUpperHalfHeight + 1);
    for (const Walker* walker : walkers) {
      const QRectF box = realm.box(walker->sprite);
      if (!box.isEmpty()) QVERIFY(box.top() >= headerHeight + splitUpperHalfHeight);
    }
    realm.player.press("SplitScreen");
    realm.player.wait(1);
    QVERIFY(realm.rows().size() >= 21);
  }

  void theHallKeepsEachEntryAndFigureToOneLineInAWideWindow() {
    Realm realm({1'920, 1'080});  // a unit to the pixel
    realm.player.press("纪念堂");
    Control* list = firstList(realm.player.links().useMemory.MemoryMenu);
    QVERIFY(list != nullptr);
    int read = 0;
    for (const float scrolled : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
      list->setValue(scrolled);
      realm.player.wait(0.2);
      realm.window.picture();
      std::vector<std::pair<const Control*, QRectF>> found;
      collectReadings(realm, *list, found);
      for (const auto& [control, drawn] : found) {
        const qreal line = theme::typeOf(*control, true).size * theme::lineHeight;
        const qreal most = control->kind() == Kind::button ? std::max<qreal>(touchSize, line + 24) : line + 1;
        QVERIFY2(drawn.height() <= most, qPrintable(QString::fromStdString(control->text())));
        ++read;
      }
    }
    QVERIFY(read > 100);
  }

  void resizingThroughEveryArrangementKeepsTheOpenDialogAndWhereItsListIsScrolled() {
    Realm realm({720, 1'280});
    realm.player.press("OpenSetupMenu");
    realm.player.press("OpenTeachList");
    Control& dialog = realm.player.links().useTeach.TeachList;
    Control* list = firstList(realm.player.links().useMain.SBottom);
    QVERIFY(list != nullptr);
    list->setValue(0.5F);
    realm.window.picture();
    // Tall, two columns, three, and back.
    for (const QSize size : {QSize(1'000, 1'000), QSize(1'920, 1'080), QSize(768, 1'024), QSize(720, 1'280)}) {
      realm.window.resize(size);
      realm.window.picture();
      QVERIFY2(!realm.box(dialog).isEmpty(), qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
      // About halfway still: the list keeps how far it has scrolled, and the rows are laid out anew at each shape, a
      // little higher or lower, so that its share of the way moves a little with them.
      QVERIFY2(std::abs(list->value() - 0.5F) < 0.1F, qPrintable(QString::number(list->value())));
    }
  }

  /// Running text breaks between characters as Chinese does, but a figure stays whole, with its unit after it and the
  /// word of two characters before it, at whatever width it is drawn; after a comma between figures it may break.
  void aFigureStaysWithItsUnitWhereverItsTextBreaks() {
    const TextBlock text(
        parseMarkup(
            "每座神殿每秒产出信仰0.1/秒，上限180，每级+20%，共计×1.5倍，每秒生产2食物，1-5个+1，6-19个+2，40个以上+4"),
        theme::Type{});
    const std::vector<QString> wholes{"信仰0.1/秒", "上限180，", "每级+20%，", "共计×1.5倍", "生产2食物",
                                      "1-5个",      "+1，",      "6-19个",     "40个以",     "以上+4"};
    int broken = 0;
    for (qreal width = 7 * theme::bodySize; width < text.width(); width += 2) {
      const std::vector<QString> lines = text.lines(width);
      broken += lines.size() > 1 ? 1 : 0;
      QString read;
      for (const QString& line : lines) read += line + u'|';
      for (const QString& whole : wholes) {
        QVERIFY2(read.contains(whole), qPrintable(QStringLiteral("%1 at %2").arg(read).arg(width)));
      }
    }
    QVERIFY(broken > 100);
  }

  void resizingSwitchesAtOnceAndKeepsTheListWhereItWas() {
    Realm realm({720, 1'280});
    Main& main = realm.player.links().useMain;
    realm.window.resize(1'920, 1'080);
    realm.window.picture();
    QCOMPARE(realm.box(main.SBottom).height(), 1'080);
    realm.window.resize(720, 1'280);
    realm.window.picture();
    QVERIFY(realm.box(main.STop).bottom() <= realm.box(main.SBottom).top());
  }
};

}  // namespace kelvoran

QTEST_MAIN(kelvoran::ArrangementTest)

#include "arrangement_test.moc"
