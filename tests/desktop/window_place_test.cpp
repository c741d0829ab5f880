#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QScreen>
#include <QTest>
#include <fstream>
#include <future>
#include <memory>
#include <new>
#include <sstream>

#include "desktop/window.h"
#include "desktop/window_place.h"
#include "drive/simulation.h"
#include "platform/folder_lock.h"
#include "platform/text.h"
// The meta-object compiler cannot read the Chinese names of the game's items.
#ifndef Q_MOC_RUN
#include "core/main_controller.h"
#include "core/save/save.h"
#include "drive/player.h"
#include "support/locked_game.h"
#endif

namespace kelvoran {
namespace {

std::string contentsOf(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

void put(const Path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

/// The offscreen system's one screen, where the windows stand.
const QScreen& screen() { return *QGuiApplication::primaryScreen(); }
QList<QRect> screens() { return {screen().availableGeometry()}; }

}  // namespace

class WindowPlaceTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

 private Q_SLOTS:
  void initTestCase() { prepareWindows(); }

  void theFirstWindowTakesTheShapeOfTheScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("wide");
    // Nine tenths of each side of a landscape screen, so about four fifths of it.
    QTest::addRow("2560x1440 at twice the scale") << QRect(0, 0, 1'280, 720) << QRect(64, 36, 1'152, 648) << true;
    QTest::addRow("1920x1080 under a panel") << QRect(0, 0, 1'920, 1'040) << QRect(96, 52, 1'728, 936) << true;
    // Too narrow for three columns at a readable size, it gets two.
    QTest::addRow("beside another screen") << QRect(1'920, 0, 1'280, 1'000) << QRect(1'984, 50, 1'152, 900) << true;
    // A phone's 720 × 1280 where nine tenths of the screen holds it, and otherwise as tall as that share.
    QTest::addRow("portrait 1080x1920") << QRect(0, 0, 1'080, 1'920) << QRect(180, 320, 720, 1'280) << false;
    QTest::addRow("portrait 768x1000") << QRect(0, 0, 768, 1'000) << QRect(131, 50, 506, 900) << false;
    QTest::addRow("square 1000x1000") << QRect(0, 0, 1'000, 1'000) << QRect(247, 50, 506, 900) << false;
  }
  void theFirstWindowTakesTheShapeOfTheScreen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(bool, wide);
    QCOMPARE(firstWindowPlace(screen), window);

    Window opened;
    opened.open({.normal = window});
    QCOMPARE(opened.size(), window.size());
    QCOMPARE(opened.scene().isWide(), wide);
  }

  void theWindowOpensAgainMaximisedFullScreenOrNormalAsItWasLeft_data() {
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("fullScreen");
    QTest::addRow("normal") << false << false;
    QTest::addRow("maximised") << true << false;
    QTest::addRow("full screen") << false << true;
    QTest::addRow("full screen from maximised") << true << true;
  }
  void theWindowOpensAgainMaximisedFullScreenOrNormalAsItWasLeft() {
    QFETCH(bool, maximised);
    QFETCH(bool, fullScreen);
    const TemporaryFolder folder;
    const Path file = folder.path() / "window.ini";
    const QRect normal(100, 50, 420, 500);
    {
      Window left;
      left.open({.normal = normal});
      left.setWindowStates((maximised ? Qt::WindowMaximized : Qt::WindowNoState) |
                           (fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState));
      writeWindowPlace(file, left.place());
    }

    const std::optional<WindowPlace> kept = readWindowPlace(file, screens()).place;
    QVERIFY(kept);
    Window opened;
    opened.open(*kept);
    QVERIFY(opened.isVisible());
    QCOMPARE(opened.windowStates().testFlag(Qt::WindowMaximized), maximised);
    QCOMPARE(opened.windowStates().testFlag(Qt::WindowFullScreen), fullScreen);
    if (fullScreen) {
      QCOMPARE(opened.frameGeometry(), screen().geometry());
    } else {
      QCOMPARE(maximised ? opened.frameGeometry() : opened.geometry(),
               maximised ? screen().availableGeometry() : normal);
    }
    // Left as it is, it keeps the size that it had as a plain window for the next time.
    QCOMPARE(opened.place().normal, normal);
    QCOMPARE(opened.place().maximised, maximised);
    QCOMPARE(opened.place().fullScreen, fullScreen);
  }

  void aPlaceComesBackOnlyFromAFileItCanUseOnAScreenThatIsThere() {
    const TemporaryFolder folder;
    const Path file = folder.path() / "window.ini";
    const QList<QRect> screens{{0, 0, 1'920, 1'050}, {1'920, 0, 1'280, 1'000}};
    writeWindowPlace(file, {.normal = {2'000, 40, 1'280, 1'200}, .fullScreen = true});
    const WindowPlace kept = readWindowPlace(file, screens).place.value_or(WindowPlace{});
    QCOMPARE(kept.normal, QRect(2'000, 40, 1'280, 1'000));
    QVERIFY(kept.fullScreen && !kept.maximised);

    // As the versions before this one left it.
    put(file, "[window]\nfullScreen=false\nmaximised=true\nnormal=@Rect(920 87 720 1280)\n");
    const WindowPlace earlier = readWindowPlace(file, screens).place.value_or(WindowPlace{});
    QCOMPARE(earlier.normal, QRect(920, 87, 720, 1'050));
    QVERIFY(earlier.maximised && !earlier.fullScreen);

    const char* const unusable[] = {
        "[window]\nnormal=@Rect(3300 40 720 1280)\n",  // on a screen that is gone
        "[window]\nnormal=@Rect(100 -600 720 500)\n",  // its top edge above every screen
        "[window]\nnormal=@Rect(0 0 1 1)\n",           // too small to play in
        "[window]\nnormal=@Rect(100 40 299 1000)\n",   // narrower than the smallest window
        "[window]\nnormal=wide\n",
        "[Desktop Entry]\nName=Kelvoran\nnormal=@Rect(100 40 720 1280)\n",
        "\x89PNG\r\n\x1a\n[window]",
    };
    for (const char* const contents : unusable) {
      put(file, contents);
      const KeptPlace read = readWindowPlace(file, screens);
      QVERIFY2(!read.place && read.inTheWay.empty(), contents);
    }
    put(file, "[window]\nnormal=@Rect(100 40 720 1280)\n" + std::string(5'000, '\n'));
    QVERIFY(!readWindowPlace(file, screens).place);
    QVERIFY(!readWindowPlace(folder.path() / "none.ini", screens).place);
  }

  void aFileTooLargeToReadIsKeptAsideAtLaunchAndToldWhereItWent() {
    const TemporaryFolder folder;
    const Path file = folder.path() / "window.ini";
    const std::string huge = "[window]\nnormal=@Rect(100 40 720 1280)\n" + std::string(5 * 1'024 * 1'024, 'x');
    put(file, huge);
    put(file.string() + ".unreadable-1", "kept before");
    const KeptPlace read = readWindowPlace(file, screens());
    const Path aside = file.string() + ".unreadable-2";
    QVERIFY(!read.place && read.inTheWay.empty());
    QVERIFY(read.unreadable == FileFault::tooLarge);
    QCOMPARE(read.keptAside.value_or(Path()), aside);
    QCOMPARE(contentsOf(aside), huge);
    QCOMPARE(contentsOf(file.string() + ".unreadable-1"), "kept before");
    QVERIFY(!std::filesystem::exists(file));
    const PlaceNotice notice = noticeOf(read, file);
    QCOMPARE(notice.told,
             cat("无法读取记着窗口大小和位置的 window.ini（文件超过4 MB，不是游戏记下的窗口位置），没有覆盖它。"
                 "它改名保留在：\n",
                 aside.string(), "\n窗口按默认大小打开，退出时会记下新的位置。"));
    QVERIFY(!notice.inEnglish.empty());

    // The place is kept anew where it was, and nothing more is told the next time.
    writeWindowPlace(file, {.normal = {10, 20, 420, 500}});
    const KeptPlace next = readWindowPlace(file, screens());
    QCOMPARE(next.place.value_or(WindowPlace{}).normal, QRect(10, 20, 420, 500));
    QVERIFY(noticeOf(next, file).told.empty());
    QCOMPARE(contentsOf(aside), huge);
  }

  void aFileThatNoDescriptorIsLeftToOpenIsToldSoAndLeftWhereItIs() {
#ifdef __SANITIZE_ADDRESS__
    QSKIP("The sanitizers read an object's type through a pipe of their own, which the limit would refuse.");
#endif
    const TemporaryFolder folder;
    const Path file = folder.path() / "window.ini";
    put(file, "[window]\nnormal=@Rect(100 40 720 1280)\n");
    const QList<QRect> shown = screens();
    // The next file opened would have the lowest descriptor that is free, which the limit now refuses.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowest);
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowest);
    setrlimit(RLIMIT_NOFILE, &none);
    const KeptPlace read = readWindowPlace(file, shown);
    setrlimit(RLIMIT_NOFILE, &before);
    QVERIFY(read.unreadable == FileFault::tooManyOpen);
    QVERIFY(!read.keptAside);
    QVERIFY(std::filesystem::exists(file));
    QVERIFY(!std::filesystem::exists(file.string() + ".unreadable-1"));
    const std::string told = noticeOf(read, file).told;
    QVERIFY2(told.find("（游戏打开的文件数到了系统的上限（errno 24，ulimit -n），这个文件本身没有问题）") !=
                 std::string::npos,
             told.c_str());
  }

  void aLinkInThePlaceOfTheFileIsToldOfAndLeftAsItIsWithWhatItPointsAt() {
    const TemporaryFolder folder;
    const Path file = folder.path() / "window.ini";
    const Path elsewhere = folder.path() / "elsewhere.txt";
    const WindowPlace place{.normal = {10, 20, 420, 500}, .maximised = true};
    put(elsewhere, "[window]\nnormal=@Rect(100 40 720 1280)\n");
    // A stale link in the new file's place is only taken away.
    std::filesystem::create_symlink(elsewhere, temporaryFor(file));
    writeWindowPlace(file, place);
    QVERIFY(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    QVERIFY(!std::filesystem::exists(std::filesystem::symlink_status(temporaryFor(file))));
    QCOMPARE(readWindowPlace(file, screens()).place.value_or(WindowPlace{}).normal, place.normal);

    // One in the file's place, live, dangling or to an endless device, is neither read nor written through nor
    // replaced.
    for (const Path& target : {elsewhere, folder.path() / "nowhere", Path("/dev/zero")}) {
      std::filesystem::remove(file);
      std::filesystem::create_symlink(target, file);
      const KeptPlace read = readWindowPlace(file, screens());
      QVERIFY(!read.place && read.inTheWay == "一个符号链接");
      QVERIFY_THROWS_EXCEPTION(std::system_error, writeWindowPlace(file, place));
      QVERIFY(std::filesystem::is_symlink(file));
    }
    QCOMPARE(contentsOf(elsewhere), "[window]\nnormal=@Rect(100 40 720 1280)\n");
    QVERIFY(!std::filesystem::exists(folder.path() / "nowhere"));
  }

  void aFifoOrAFolderInThePlaceOfTheFileIsToldOfAndLeftAlone() {
    const TemporaryFolder folder;
    const Path file = folder.path() / "window.ini";
    const WindowPlace place{.normal = {10, 20, 720, 1'000}};
    QCOMPARE(mkfifo(file.c_str(), 0644), 0);
    // A read that waited for a writer would never end, so it is given one if it has not answered in time.
    auto reading = std::async(std::launch::async, [&] { return readWindowPlace(file, screens()); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      std::ofstream(file) << "[window]\n";
    }
    const KeptPlace read = reading.get();
    QVERIFY(read.inTheWay == "一个管道（FIFO）");
    QVERIFY(!read.place);
    QVERIFY_THROWS_EXCEPTION(std::system_error, writeWindowPlace(file, place));
    QVERIFY(std::filesystem::is_fifo(file));

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    QVERIFY(readWindowPlace(file, screens()).inTheWay == "一个文件夹");
    QVERIFY_THROWS_EXCEPTION(std::system_error, writeWindowPlace(file, place));
    QVERIFY(std::filesystem::is_directory(file));
  }

  void theKeeperWritesWithWhatItOwnsAndTellsEveryFailureInTheLog() {
    const TemporaryFolder folder;
    SimulatedDevice device;
    std::promise<void> go;
    const std::shared_future<void> released = go.get_future().share();
    {
      auto file = std::make_unique<Path>(folder.path() / "window.ini");
      auto place = std::make_unique<WindowPlace>(WindowPlace{.normal = {10, 20, 720, 600}});
      PlaceKeeper keeper(*file, device, [released](const Path& at, const WindowPlace& kept) {
        released.wait();
        writeWindowPlace(at, kept);
      });
      keeper.keep(*place);
      QVERIFY(keeper.started());
      // What it was handed is gone before the thread writes.
      file.reset();
      place.reset();
      go.set_value();
    }
    QCOMPARE(readWindowPlace(folder.path() / "window.ini", screens()).place.value_or(WindowPlace{}).normal,
             QRect(10, 20, 720, 600));
    QVERIFY(device.logLines.empty());

    const Path taken = folder.path() / "taken.ini";
    std::filesystem::create_directory(taken);
    const auto told = [&](const PlaceKeeper::Writer& write) {
      device.logLines.clear();
      PlaceKeeper keeper(taken, device, write);
      keeper.keep({.normal = {10, 20, 720, 1'000}});
      keeper.wait();
      return device.logLines.size() == 1 ? device.logLines.front() : std::string();
    };
    QCOMPARE(told(writeWindowPlace), cat("窗口的位置没有记下（路径被同名的文件或文件夹占用）：", taken.string(),
                                         "\nThe window's place could not be kept in the file above."));
    // An error that is not the system's is told as it is, not dropped with the thread.
    QVERIFY(told([](const Path&, const WindowPlace&) {
              throw std::bad_alloc();
            }).starts_with("窗口的位置没有记下（std::bad_alloc）："));
  }

  // The window's place is written by the game's files, which hold the lock on the data folder: it writes nothing in one
  // that another copy has taken, and where it is the first to find the folder deleted and make it anew, the save that
  // comes after it still tells the player.
  void thePlaceKeepsTheLockOfTheDataFolder() {
    LockedGame game;
    const Path& data = game.data;
    DiskFiles& disk = game.disk;
    Player& player = game.player;
    const WindowPlace place{.normal = {10, 20, 720, 600}};

    std::filesystem::remove_all(data);
    {
      const FolderLock another(data);
      try {
        writeWindowPlaceIn(disk, data / "window.ini", place);
        QFAIL("the place was written in a folder that another copy holds");
      } catch (const std::system_error& failure) {
        QCOMPARE(faultOf(failure), FileFault::lockedByAnother);
      }
      QVERIFY(!std::filesystem::exists(std::filesystem::symlink_status(data / "window.ini")));
    }
    writeWindowPlaceIn(disk, data / "window.ini", place);
    QCOMPARE(readWindowPlace(data / "window.ini", screens()).place.value_or(WindowPlace{}).normal, place.normal);
    player.links().useSave.SaveGameNew();
    QCOMPARE(player.message(), cat("存档文件夹在游戏运行时被删除了。游戏重新创建了它，把现在的进度存在了里面：\n",
                                   (data / "Save").string()));
  }
};

}  // namespace kelvoran

QTEST_MAIN(kelvoran::WindowPlaceTest)
#include "window_place_test.moc"
