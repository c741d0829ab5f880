#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <cstdlib>
#include <future>
#include <iostream>

#include "core/main_controller.h"
#include "core/save/save_folder.h"
#include "desktop/frame_loop.h"
#include "desktop/heap.h"
#include "desktop/http_web.h"
#include "desktop/music/music_player.h"
#include "desktop/services.h"
#include "desktop/window.h"
#include "help/help.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/markup.h"
#include "platform/random.h"
#include "platform/text.h"
#include "scene/game.h"
#include "settings.h"

namespace kelvoran {
namespace {

constexpr QSize refusalSize{396, 660};
constexpr std::chrono::seconds refusalTime{8};

/// Stands in for Qt's messages while it starts. Without a display it would talk of plug-ins, and abort.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
  if (type != QtFatalMsg) return;
  std::cerr << "没有可用的显示器，请在图形桌面中启动游戏。\n"
               "There is no display to open the game on. Start it from a graphical desktop.\n";
  std::_Exit(1);
}

/// Says why the game does not start, in the terminal, where the English follows, and in a window that closes by itself.
/// The reason names a folder, whose name is shown as it is.
int refuse(std::string_view reason, std::string_view inEnglish) {
  std::cerr << reason << '\n' << inEnglish << '\n';
  Stack root;
  Panel card;
  Text message;
  Button close;
  close.setText("知道了").look(Look::primary).onAction(&QCoreApplication::quit);
  card.look(Look::card).at(0.5F, 0.5F).width(640).padding(32).spacing(32);
  root.look(Look::backdrop).add(card.add({message.setText(literal(reason)).fontSize(32), close}));

  Window window;
  window.setRoot(root);
  window.onEscape(&QCoreApplication::quit);
  window.resize(refusalSize);
  window.show();
  QTimer::singleShot(refusalTime, &QCoreApplication::quit);
  QGuiApplication::exec();
  return 1;
}

/// Opens the window as it was when the game last ended, or in the shape of the screen. Whatever in the place of the
/// file that keeps it could not be read is told of in the log and in the help panel, and never written over.
void openWindow(Window& window, const Path& placeFile, Game& game, Device& device) {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->availableGeometry());
  const KeptPlace kept = readWindowPlace(placeFile, screens);
  if (const auto [notice, inEnglish] = noticeOf(kept, placeFile); !notice.empty()) {
    device.log(cat(notice, "\n", inEnglish));
    // The start panel would hide it, so it is told once the game has begun, before what the loading has to tell.
    Main& main = game.links().useMain;
    main.onBegin = [begin = std::move(main.onBegin), &help = game.links().useHelp, shown = literal(notice)] {
      begin();
      help.GetHelp(shown);
    };
  }
  window.open(kept.place.value_or(
      WindowPlace{.normal = firstWindowPlace(QGuiApplication::primaryScreen()->availableGeometry())}));
}

void keepWindowPlace(const WindowPlace& place, const Path& placeFile, Device& device) {
  try {
    writeWindowPlace(placeFile, place);
  } catch (const std::system_error& failure) {
    device.log(cat("窗口的位置没有记下（", reasonOf(faultOf(failure), false), "）：", placeFile.string(),
                   "\nThe window's place could not be kept in the file above."));
  }
}

int play(DiskFiles& files, const Path& placeFile) {
  SystemClock clock;
  DesktopDevice device;
  HttpWeb web(settings::webHost);
  MusicPlayer music;
  const auto random = seededRandom(QRandomGenerator::system()->generate());
  Game game({.clock = clock, .files = files, .random = *random, .device = device, .web = web, .audio = music});
  // A slow or stalled disk holds no frame.
  game.links().session.savesInBackground = true;

  Window window;
  // The window's place is kept while the game saves as the player quits, each on its own thread, as a slow disk
  // takes seconds over either.
  std::future<void> keeping;
  const auto keepPlace = [&] {
    if (keeping.valid()) keeping.wait();
    keeping =
        std::async(std::launch::async, [&, place = window.place()] { keepWindowPlace(place, placeFile, device); });
  };
  game.links().session.onQuitting = keepPlace;
  const FrameLoop loop(game, window, clock);
  openWindow(window, placeFile, game, device);
  const int status = QGuiApplication::exec();
  // What was played is saved by now: the window goes at once, and the rest is written behind it.
  if (!keeping.valid()) keepPlace();
  window.hide();
  QCoreApplication::processEvents();
  keeping.wait();
  game.close();
  return status;
}

int launch() {
  QCommandLineParser parser;
  const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Keep the save in <folder>."),
                                QStringLiteral("folder"));
  parser.addOption(data);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(QCoreApplication::arguments());

  const Path folder =
      parser.isSet(data) ? std::filesystem::absolute(parser.value(data).toStdString()) : usualDataFolder();
  const FolderLock lock(folder);
  if (lock.outcome() == FolderLock::Outcome::heldByAnother)
    return refuse(lock.refusal(),
                  "The game is already running on this data folder: go back to its window, as two "
                  "copies would write over each other's saves.");
  if (lock.outcome() != FolderLock::Outcome::held)
    return refuse(lock.refusal(), "The data folder cannot be locked, as told above, so the game does not start.");

  DiskFiles files(folder, documentsFolder());
  return play(files, folder / "window.ini");
}

}  // namespace
}  // namespace kelvoran

int main(int argc, char** argv) {
  using namespace kelvoran;
  tuneHeap();
  qInstallMessageHandler(explainMissingDisplay);
  const QGuiApplication application(argc, argv);
  qInstallMessageHandler(nullptr);
  QGuiApplication::setApplicationName(QStringLiteral("kelvoran"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Kelvoran"));
  QGuiApplication::setDesktopFileName(QStringLiteral("kelvoran"));
  QGuiApplication::setApplicationVersion(QString::fromStdString(std::string(settings::version)));
  prepareWindows();
  return launch();
}
