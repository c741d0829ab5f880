#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>

#include "core/main_controller.h"
#include "core/save/save_folder.h"
#include "desktop/frame_loop.h"
#include "desktop/heap.h"
#include "desktop/http_web.h"
#include "desktop/music/music_player.h"
#include "desktop/services.h"
#include "desktop/system_limits.h"
#include "desktop/way_out.h"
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

/// A launcher may start the game with its standard input, output or errors closed (`kelvoran >&- 2>&-`). The files
/// that it opens next would take their numbers, and what the game logs would be written into them, the display's
/// connection among them: so each that is closed is opened on /dev/null before anything else is opened.
void openClosedStandardFiles() {
  for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // The lowest number that is free is this one, as those before it are open by now.
    if (::fcntl(standard, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDWR);
  }
}

constexpr QSize refusalSize{396, 660};
constexpr std::chrono::seconds refusalTime{8};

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
    device.warn(cat(notice, "\n", inEnglish));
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

/// The end of the pipe on which a signal wakes the event loop; none while no one listens.
std::atomic<int> signalled{-1};

/// A signal to end (the session's logout, Ctrl+C in the terminal, the terminal closed) closes the window as its close
/// button does, so that what was played is saved once. A handler may do next to nothing, so it only wakes the event
/// loop with the signal's number; a second signal of the same kind ends the game at once, as one that the player sends
/// again means it. A signal that was ignored as the game was launched (under nohup, or as a script's background job)
/// stays ignored, and each gets back what it had once the window has gone.
class EndingSignals {
 public:
  EndingSignals(Window& window, Device& device) {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    signalled = pipe_[1];
    notifier_.emplace(pipe_[0], QSocketNotifier::Read);
    QObject::connect(&*notifier_, &QSocketNotifier::activated, [this, &window, &device] {
      std::array<unsigned char, 16> woken{};
      for (ssize_t count = 0; (count = ::read(pipe_[0], woken.data(), woken.size())) > 0;) {
        for (const unsigned char signal : std::span(woken.data(), static_cast<std::size_t>(count)))
          device.warn(cat("收到信号 SIG", sigabbrev_np(signal), "，游戏像关闭窗口一样存档后退出。\nSIG",
                          sigabbrev_np(signal), " ends the game as its close button does."));
      }
      window.close();
    });
    struct sigaction action{};
    action.sa_handler = &wake;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t at = 0; at < endings.size(); ++at) {
      sigaction(endings[at], nullptr, &before_[at]);
      if (before_[at].sa_handler != SIG_IGN) sigaction(endings[at], &action, nullptr);
    }
  }
  ~EndingSignals() {
    for (std::size_t at = 0; at < endings.size(); ++at) sigaction(endings[at], &before_[at], nullptr);
    signalled = -1;
    notifier_.reset();
    // The pipe stays open until the process ends: a handler on another thread may have read its end before it was let
    // go and write there still, where a file opened since, the save among them, could have taken its number.
  }
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

 private:
  static constexpr std::array endings{SIGTERM, SIGINT, SIGHUP};

  static void wake(int signal) {
    const int error = errno;
    const auto woken = static_cast<unsigned char>(signal);
    if (const int end = signalled; end >= 0) static_cast<void>(::write(end, &woken, 1));
    errno = error;
  }

  std::array<int, 2> pipe_{-1, -1};
  std::array<struct sigaction, endings.size()> before_{};
  std::optional<QSocketNotifier> notifier_;
};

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
  // Through the game's files, which write nothing in a data folder that another copy has taken.
  PlaceKeeper keeper(placeFile, device,
                     [&files](const Path& file, const WindowPlace& place) { writeWindowPlaceIn(files, file, place); });
  // The session outlives the window and the keeper, so it lets go of them before they go.
  game.links().session.onQuitting = [&keeper, &window] { keeper.keep(window.place()); };
  const FrameLoop loop(game, window, clock);
  openWindow(window, placeFile, game, device);
  const EndingSignals signals(window, device);
  saveWhereTheDisplayGoes(game, keeper);
  const int status = QGuiApplication::exec();
  letGoOfTheGame();
  game.links().session.onQuitting = {};
  // What was played is saved by now: the window goes at once, and the rest is written behind it.
  if (!keeper.started()) keeper.keep(window.place());
  window.hide();
  QCoreApplication::processEvents();
  keeper.wait();
  game.close();
  return status;
}

/// The options, read by the parser of either kind of application.
void describe(QCommandLineParser& parser, const QCommandLineOption& data) {
  parser.setApplicationDescription(QStringLiteral("Kelvoran, an idle strategy game."));
  parser.addOption(data);
  parser.addHelpOption();
  parser.addVersionOption();
}

QCommandLineOption dataOption() {
  return {QStringLiteral("data"), QStringLiteral("Keep the save in <folder>."), QStringLiteral("folder")};
}

void nameTheApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("kelvoran"));
  QCoreApplication::setApplicationVersion(QString::fromStdString(std::string(settings::version)));
}

/// --help and --version are answered in the terminal without a display, as a command-line program answers them. A
/// command line that is not understood is told of once Qt has taken its own options from it, which need the display.
void answerWithoutADisplay(int argc, char** argv) {
  const QCoreApplication plain(argc, argv);
  nameTheApplication();
  QCommandLineParser parser;
  const QCommandLineOption data = dataOption();
  describe(parser, data);
  if (!parser.parse(QCoreApplication::arguments())) return;
  // Each prints what was asked and ends the program with 0.
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp();
}

/// The base folders of the XDG rules are absolute paths: a relative one is ignored, as those rules say, rather than
/// taken from whatever folder the game was started in, as Qt would take it.
void ignoreRelativeBaseFolders() {
  for (const char* const name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const char* const folder = std::getenv(name);
    if (folder != nullptr && !Path(folder).is_absolute()) ::unsetenv(name);
  }
}

/// Why the game does not start, in the player's words and in English.
struct Refusal {
  std::string reason;
  std::string inEnglish;
};

constexpr std::string_view useData = "请用 --data 文件夹 指定存档放在哪里。";
constexpr std::string_view useDataInEnglish = "Name a folder for the save with --data FOLDER.";

/// The usual data folder stands in the home folder, which is the system's to make: one that is not there (HOME unset,
/// or a service's /nonexistent), or is no folder, is told of as what it is rather than made, root's as anyone's. None
/// where the data folder's place is known.
std::optional<Refusal> homeRefusal() {
  if (const char* const dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0')
    return std::nullopt;
  const char* const home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    return Refusal{cat("环境变量 HOME ", home == nullptr ? "没有设置" : "是空的",
                       "，游戏不知道主文件夹在哪里，也就没有地方放存档文件夹。\n", useData),
                   cat("HOME is ", home == nullptr ? "not set" : "empty",
                       ", so there is no home folder to keep the data folder in. ", useDataInEnglish)};
  }
  if (!Path(home).is_absolute()) {
    return Refusal{cat("环境变量 HOME 是相对路径 ", home,
                       "，游戏不把它当作主文件夹：那样存档放在哪里，就要看游戏是从哪个文件夹启动的。\n", useData),
                   cat("HOME is a relative path, which the game does not take for the home folder, as where the save "
                       "went would depend on the folder that the game is started in. ",
                       useDataInEnglish)};
  }
  struct stat status{};
  const int error = ::stat(home, &status) == 0 ? 0 : errno;
  if (error == 0 && S_ISDIR(status.st_mode)) return std::nullopt;
  const std::string unusable = cat("，所以存档文件夹\n", usualDataFolder().string(), "\n无法使用。", useData);
  if (error == ENOENT || error == ENOTDIR) {
    return Refusal{cat("主文件夹 ", home, " 不存在，游戏不会替你创建它", unusable),
                   cat("The home folder is not there, and the game does not make it, so the data folder above cannot "
                       "be used. ",
                       useDataInEnglish)};
  }
  if (error != 0) {
    return Refusal{cat("无法查看主文件夹 ", home, "（",
                       reasonOf(faultOf(std::system_error(error, std::generic_category())), true), "）", unusable),
                   cat("The home folder cannot be looked at, for the reason above, so the data folder above cannot be "
                       "used. ",
                       useDataInEnglish)};
  }
  return Refusal{
      cat("主文件夹 ", home, " 不是文件夹，而是一个文件", unusable),
      cat("The home folder is a file, not a folder, so the data folder above cannot be used. ", useDataInEnglish)};
}

/// Why a data folder that is not there could not be made: the nearest folder above it that is there cannot be written
/// in, or is not a folder. None where that is not why.
std::optional<Refusal> unmadeRefusal(const Path& folder) {
  Path above = folder;
  struct stat status{};
  for (; ::stat(above.c_str(), &status) != 0; above = above.parent_path()) {
    if ((errno != ENOENT && errno != ENOTDIR) || above == above.parent_path()) return std::nullopt;
  }
  if (above == folder) return std::nullopt;
  const int error = !S_ISDIR(status.st_mode) ? ENOTDIR : ::access(above.c_str(), W_OK | X_OK) != 0 ? errno : 0;
  if (error == 0) return std::nullopt;
  return Refusal{
      cat("无法创建存档文件夹（", reasonOf(faultOf(std::system_error(error, std::generic_category())), false), "：",
          above.string(), "）：\n", folder.string(), "\n", useData),
      cat("The data folder cannot be made in the folder above it, as told, so the game does not start. ",
          useDataInEnglish)};
}

int launch() {
  QCommandLineParser parser;
  const QCommandLineOption data = dataOption();
  describe(parser, data);
  parser.process(QCoreApplication::arguments());

  if (!parser.isSet(data)) {
    if (const std::optional<Refusal> home = homeRefusal()) return refuse(home->reason, home->inEnglish);
  }
  const Path folder =
      parser.isSet(data) ? std::filesystem::absolute(parser.value(data).toStdString()) : usualDataFolder();
  FolderLock lock(folder);
  if (lock.outcome() == FolderLock::Outcome::heldByAnother)
    return refuse(lock.refusal(),
                  "The game is already running on this data folder: go back to its window, as two "
                  "copies would write over each other's saves.");
  if (lock.outcome() != FolderLock::Outcome::held) {
    if (const std::optional<Refusal> unmade = unmadeRefusal(folder)) return refuse(unmade->reason, unmade->inEnglish);
    return refuse(lock.refusal(), "The data folder cannot be locked, as told above, so the game does not start.");
  }

  DiskFiles files(folder, documentsFolder());
  // A data folder deleted while the game runs is locked again before anything is written there.
  files.keepLocked(lock);
  return play(files, folder / "window.ini");
}

}  // namespace
}  // namespace kelvoran

int main(int argc, char** argv) {
  using namespace kelvoran;
  tuneHeap();
  openClosedStandardFiles();
  raiseOpenFileLimit();
  ignoreRelativeBaseFolders();
  answerWithoutADisplay(argc, argv);
  // A log whose reader has gone (the game run as `kelvoran | head`) fails its writes, and ends no game.
  std::signal(SIGPIPE, SIG_IGN);
  // A file larger than the system lets the game write would end it unsaved, and leave the file half written: ignored,
  // the write fails, and the save says why.
  std::signal(SIGXFSZ, SIG_IGN);
  // Said in the terminal alone: the refusal's window would need the files that are lacking.
  if (const std::optional<std::string> refusal = tooFewFiles()) {
    std::cerr << *refusal << '\n';
    return 1;
  }
  watchTheToolkit();
  const QGuiApplication application(argc, argv);
  toolkitStarted();
  nameTheApplication();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Kelvoran"));
  QGuiApplication::setDesktopFileName(QStringLiteral("kelvoran"));
  prepareWindows();
  return launch();
}
