#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <vector>

#include "desktop/window.h"
#include "drive/player.h"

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

}  // namespace
}  // namespace kelvoran

/// Opens every tab and dialog of the save in the given data folder for the first time, in a window of the given size
/// (WIDTHxHEIGHT, else a phone's), and names the slowest.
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
}
