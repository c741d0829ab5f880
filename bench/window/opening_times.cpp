#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "desktop/frame_loop.h"
#include "desktop/window.h"
#include "drive/player.h"
#include "support/stalling_disk.h"

namespace kelvoran {
namespace {

struct Timing {
  qint64 milliseconds;
  std::string name;
};

/// The named controls of this look, hidden or not.
void collect(Control& control, Look look, std::vector<Control*>& found) {
  if (control.layout().look == look && !control.name().empty()) found.push_back(&control);
  for (Control* child : control.children()) collect(*child, look, found);
}

/// From the action to the frame that shows its result.
qint64 timeToShow(Window& window, const Action& action) {
  QElapsedTimer stopwatch;
  stopwatch.start();
  action();
  window.advance(1);
  window.update();
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  loop.exec();
  return stopwatch.elapsed();
}

std::vector<Timing> openEverything(Player& player, QSize size) {
  Control& root = player.game().root();
  std::vector<Control*> tabs;
  std::vector<Control*> dialogs;
  collect(root, Look::tab, tabs);
  collect(root, Look::sheet, dialogs);

  Window window;
  window.resize(size);
  window.setRoot(root);
  timeToShow(window, [&] { window.show(); });
  std::vector<Timing> timings;
  for (Control* tab : tabs) timings.push_back({timeToShow(window, [tab] { tab->tap(); }), tab->name()});
  for (Control* dialog : dialogs) {
    timings.push_back({timeToShow(window, [dialog] { dialog->show(); }), dialog->name()});
    dialog->hide();
  }
  return timings;
}

/// Quits a new realm, as the close button does, on a disk that takes three seconds to flush a folder, and gives the
/// longest that the window went meanwhile without a turn of its event loop, which is how long a frame was held. The
/// window's test asks only that no frame is held as long as the disk stalls.
qint64 longestHeldWhileQuittingOnASlowDisk() {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.path() / "Save");
  StallingDisk disk(folder.path(), folder.path() / "shared");
  Player player({.dataFolder = folder.path(), .files = &disk});
  player.links().session.savesInBackground = true;
  player.record().TeachNum = 99;
  player.tap("buttonNewGame");
  player.record().BatLevel = 0;
  player.wait(1);

  Window window;
  window.resize(canvasWidth, 1'280);
  window.setRoot(player.game().root());
  const FrameLoop frames(player.game(), window, player.clock);
  timeToShow(window, [&] { window.show(); });
  QElapsedTimer sinceLast;
  qint64 longest = 0;
  QTimer probe;
  probe.callOnTimeout([&] {
    longest = std::max(longest, sinceLast.restart());
    if (player.device.hasQuit) QCoreApplication::exit();
  });
  sinceLast.start();
  probe.start(5);
  window.close();
  longest = std::max(longest, sinceLast.elapsed());
  QCoreApplication::exec();
  player.game().close();
  return longest;
}

}  // namespace
}  // namespace kelvoran

/// Opens every tab and dialog of the save in the given data folder for the first time, in a window of the given size
/// (WIDTHxHEIGHT, else a phone's), and names the slowest; then quits a new realm on a slow disk.
int main(int argc, char** argv) {
  using namespace kelvoran;
  if (argc < 2 || argc > 3) return 2;
  QSize size(canvasWidth, 1'280);
  if (argc == 3) {
    const QStringList sides = QString(argv[2]).split('x');
    size = QSize(sides.value(0).toInt(), sides.value(1).toInt());
    if (size.isEmpty()) return 2;
  }
  const QGuiApplication application(argc, argv);
  prepareWindows();
  Player player({.dataFolder = argv[1]});
  player.tap("buttonContinue");
  player.wait(1);

  std::vector<Timing> timings = openEverything(player, size);
  std::ranges::sort(timings, std::greater(), &Timing::milliseconds);
  std::cout << "slowest to open, of " << timings.size() << " tabs and dialogs:\n";
  timings.resize(std::min<std::size_t>(timings.size(), 5));
  for (const auto& [milliseconds, name] : timings) std::cout << "  " << milliseconds << " ms  " << name << '\n';
  std::cout << "quitting on a disk that stalls " << StallingDisk::stall.count()
            << " s at each flush, the longest frame held: " << longestHeldWhileQuittingOnASlowDisk() << " ms\n";
}
