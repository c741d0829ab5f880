// The game itself, as the player runs it, on a display of its own, ended from outside.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/save/record_json.h"
#include "core/save/save.h"
#include "core/save/save_folder.h"
#include "core/save/save_text.h"
#include "drive/player.h"
#include "drive/records.h"
#include "platform/folder_lock.h"
#include "platform/text.h"
#include "realm/power_units.h"
#include "settings.h"
#include "support/processes.h"
#include "support/x_display.h"

namespace kelvoran {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// How many times the words come in the text.
int count(const std::string& text, std::string_view words) {
  int found = 0;
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + words.size())) ++found;
  return found;
}

/// Power units owned, each of which the engine logs as the rules buy it.
int unitsOwned(const GameDate& g) {
  int owned = 0;
  for (const PowerUnitRow& row : powerUnits()) owned += unitsOf(g, row.id).owned;
  return owned;
}

/// The record in a save, or a new one where it holds none.
GameDate savedIn(const Path& save) {
  const std::string text = contentsOf(save);
  const std::optional<SaveText> sliced = SaveText::slice(text);
  return sliced ? fromJson(sliced->body, GameDate()) : GameDate();
}

/// Which file is at the path: each save is a new file, and the backup is a second name for the one before.
ino_t fileAt(const Path& path) {
  struct stat status{};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// What a command prints, without its last line break.
std::string output(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string said;
  std::array<char, 256> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe)) said.append(block.data(), count);
  pclose(pipe);
  while (!said.empty() && said.back() == '\n') said.pop_back();
  return said;
}

Path programNamed(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// How the game is launched, where not as from a desktop.
struct Launch {
  /// A limit on the size of each file that it writes.
  std::optional<rlim_t> fileSize;
  /// Signals that it is started with ignored, as nohup and a script's background jobs do.
  std::vector<int> ignored;
  /// Its log is a pipe whose reader has gone, as `kelvoran | head` leaves it.
  bool logUnread = false;
  /// Its standard output and errors are closed, as `kelvoran >&- 2>&-` and some launchers start it: it has no log.
  bool outputClosed = false;
  /// Where set, it is launched without --data, and its data folder is found from these, which are unset where none.
  struct Home {
    std::optional<std::string> home;
    std::optional<std::string> dataHome;
  };
  std::optional<Home> withoutData;
  /// Limits on what the system gives it, as `prlimit` sets them, once it runs as its user.
  std::vector<std::pair<__rlimit_resource_t, rlimit>> limits;
  /// It runs as a user whom the modes of files bind, `nobody`, where the test runs as root.
  bool unprivileged = false;
  /// Its log is what the player's terminal shows, without the engine's lines, which the other tests wait on.
  bool asThePlayerSeesIt = false;
};

/// The game on a data folder, as launched from a desktop.
class Launched {
 public:
  Launched(const Path& data, const XDisplay& display, const Launch& launch = {})
      : log_(data.parent_path() / "log"), display_(display.name()) {
    const Path game = programNamed("kelvoran");
    // Under the sanitizers, what the system's message bus library keeps until the process ends is none of the game's.
    const Path leaks = data.parent_path() / "system-leaks";
    std::ofstream(leaks) << "leak:libdbus-1.so\n";
    // What the game says goes through a pipe into its log, so that a limit on the size of the files that the game
    // writes leaves the log whole.
    std::array<int, 2> said{};
    if (pipe2(said.data(), O_CLOEXEC) != 0) return;
    if (launch.logUnread) {
      close(std::exchange(said[0], -1));
    } else {
      const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (log < 0) return;
      // It ends as the game's end of the pipe closes.
      logger_ =
          startChild({.input = said[0], .output = log, .endedBy = std::nullopt}, [] { execlp("cat", "cat", nullptr); });
      close(log);
    }
    // Qt takes a runtime folder only where the user that the game runs as alone may enter it, and makes one in the
    // temporary folder otherwise, which would outlive the test.
    const Path runtime = data.parent_path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const uid_t user = launch.unprivileged && geteuid() == 0 ? 65534 : geteuid();
    static_cast<void>(chown(runtime.c_str(), user, user == geteuid() ? getegid() : user));
    const Child started = launch.outputClosed ? Child{.output = Child::closed, .errors = Child::closed}
                                              : Child{.output = said[1], .errors = said[1]};
    game_ = startChild(started, [&] {
      setenv("DISPLAY", display_.c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      // What Qt keeps between runs goes with the test's folder, not into the home folder.
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
      setenv("XDG_CACHE_HOME", data.parent_path().c_str(), 1);
      // The sanitizers keep to themselves the list of what they were told to leave, which is none of the game's words.
      setenv("LSAN_OPTIONS", cat("suppressions=", leaks.string(), ":print_suppressions=0").c_str(), 1);
      if (launch.asThePlayerSeesIt) {
        unsetenv("QT_LOGGING_RULES");
      } else {
        setenv("QT_LOGGING_RULES", "kelvoran.engine.debug=true", 1);
      }
      // The system's words in the log are in the language that the tests read.
      setenv("LC_ALL", "C.UTF-8", 1);
      if (launch.fileSize) {
        const rlimit limit{.rlim_cur = *launch.fileSize, .rlim_max = *launch.fileSize};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      // What the test's own process was given to do on these does not pass to the game.
      for (const int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
      for (const int signal : launch.ignored) std::signal(signal, SIG_IGN);
      // A relative path that it is given is taken from the test's folder.
      if (chdir(data.parent_path().c_str()) != 0) return;
      if (launch.unprivileged && geteuid() == 0) {
        constexpr uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) return;
        // The change of user took away the signal that ends it with the test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
      }
      // Once it runs as its user: a limit on processes set before would refuse the change of user itself.
      for (const auto& [resource, limit] : launch.limits) setrlimit(resource, &limit);
      if (launch.withoutData) {
        for (const auto& [name, value] :
             {std::pair{"HOME", launch.withoutData->home}, std::pair{"XDG_DATA_HOME", launch.withoutData->dataHome}}) {
          if (value) setenv(name, value->c_str(), 1);
          if (!value) unsetenv(name);
        }
        execl(game.c_str(), game.c_str(), nullptr);
      }
      execl(game.c_str(), game.c_str(), "--data", data.c_str(), nullptr);
    });
    for (const int end : said) {
      if (end >= 0) close(end);
    }
  }
  ~Launched() {
    if (running()) kill(game_, SIGKILL);
    if (!status_) waitpid(game_, nullptr, 0);
    if (logger_ > 0) waitpid(logger_, nullptr, 0);
  }
  Launched(const Launched&) = delete;
  Launched& operator=(const Launched&) = delete;

  pid_t pid() const { return game_; }
  /// All that the game has said so far, and once it has ended all that it said.
  std::string log() const { return contentsOf(log_); }
  bool running() {
    int status = 0;
    if (!status_ && waitpid(game_, &status, WNOHANG) == game_) {
      // Its last words are in the log once the logger has them all.
      if (logger_ > 0) waitpid(std::exchange(logger_, -1), nullptr, 0);
      status_ = status;
    }
    return !status_;
  }
  /// How it ended, once it has.
  std::optional<int> ended() {
    waitFor([this] { return !running(); });
    return status_;
  }

  /// The window, once it shows.
  std::string window() const {
    return output(cat("DISPLAY=", display_, " timeout 60 xdotool search --sync --onlyvisible --pid ", game_));
  }
  /// Presses a key in its window, once the window shows.
  bool presses(std::string_view key) const {
    const std::string shown = window();
    return !shown.empty() &&
           std::system(cat("DISPLAY=", display_, " xdotool windowfocus --sync ", shown, " key ", key).c_str()) == 0;
  }
  /// What its window shows, pixel by pixel; empty where there is no window.
  std::string shows() const {
    std::string pixels;
    const std::string shown = window();
    xcb_connection_t* const x = xcb_connect(display_.c_str(), nullptr);
    const auto id = static_cast<xcb_window_t>(std::strtoul(shown.c_str(), nullptr, 10));
    if (xcb_get_geometry_reply_t* const size = xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr)) {
      const xcb_get_image_cookie_t asked =
          xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, size->width, size->height, ~0U);
      if (xcb_get_image_reply_t* const image = xcb_get_image_reply(x, asked, nullptr)) {
        pixels.assign(reinterpret_cast<const char*>(xcb_get_image_data(image)), xcb_get_image_data_length(image));
        std::free(image);
      }
      std::free(size);
    }
    xcb_disconnect(x);
    return pixels;
  }
  /// Continues the game from the start panel, whose first button has the focus.
  bool continues() const {
    return presses("Return") && waitFor([this] { return log().find("存档校验成功") != std::string::npos; });
  }

 private:
  Path log_;
  std::string display_;
  pid_t game_ = -1;
  pid_t logger_ = -1;
  std::optional<int> status_;
};

/// What comes into a folder, as the system tells of it: nothing that is made or moved in is missed, however soon it
/// goes again.
class FolderWatch {
 public:
  explicit FolderWatch(const Path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watch_ >= 0) inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~FolderWatch() {
    if (watch_ >= 0) close(watch_);
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  /// Whether a file of that name has come since the last ask.
  bool came(std::string_view name) const {
    bool found = false;
    alignas(inotify_event) std::array<char, 4096> told{};
    for (ssize_t length = 0; (length = read(watch_, told.data(), told.size())) > 0;) {
      for (ssize_t at = 0; at < length;) {
        inotify_event event{};
        std::memcpy(&event, told.data() + at, sizeof event);
        const char* const named = told.data() + at + sizeof event;
        found = found || (event.len > 0 && std::string_view(named) == name);
        at += static_cast<ssize_t>(sizeof event + event.len);
      }
    }
    return found;
  }

 private:
  int watch_;
};

/// A data folder with a game saved in it, and the display that the game opens on.
class Ending : public testing::Test {
 protected:
  Ending() {
    Player player({.dataFolder = data});
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.record().BatLevel = 0;
    player.record().Exp = 7;
    player.links().useSave.SaveGameNew();
  }
  void SetUp() override {
    ASSERT_FALSE(display.name().empty()) << display.failure();
    saved = fileAt(file("SaveDataV2.sav"));
    ASSERT_NE(saved, 0);
  }

  Path file(std::string_view name) const { return data / "Save" / name; }
  /// The game's next save in play, as it begins. The save after it is not due before five seconds of play from now,
  /// however long this one takes to write, so that a signal sent now meets no save on its way but this one, which the
  /// game waits for as it ends.
  ino_t saveInPlay() const {
    constexpr std::string_view beside = "SaveDataV2.sav.tmp";
    const FolderWatch saves(data / "Save");
    waitFor([&] { return saves.came(beside); });
    // Which file it is: the one beside the save, until it has taken the save's place.
    const int written = open(file(beside).c_str(), O_RDONLY | O_CLOEXEC);
    if (written < 0) return fileAt(file("SaveDataV2.sav"));
    struct stat status{};
    fstat(written, &status);
    close(written);
    return status.st_ino;
  }

  /// Ended as by the close button: what was played is saved once, the window's place is kept, and nothing stays.
  void expectEndedAsByTheCloseButton(Launched& game) {
    const std::optional<int> status = game.ended();
    ASSERT_TRUE(status) << "still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status << "\n" << game.log();
    EXPECT_NE(fileAt(file("SaveDataV2.sav")), saved) << "not saved";
    EXPECT_EQ(fileAt(file("SaveDataV2.bak")), saved) << "saved more than once";
    EXPECT_TRUE(std::filesystem::exists(data / "window.ini"));
    EXPECT_FALSE(std::filesystem::exists(file("SaveDataV2.sav.tmp")));
    EXPECT_EQ(FolderLock(data).outcome(), FolderLock::Outcome::held);
  }

  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  const XDisplay display{folder.path() / "xvfb.log"};
  /// The save that stood as the game was launched, or once it had begun.
  ino_t saved = 0;
};

TEST_F(Ending, ASignalToEndSavesOnceAndEndsAsTheCloseButtonDoes) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    std::filesystem::remove(data / "window.ini");
    Launched game(data, display);
    ASSERT_TRUE(game.continues()) << game.log();
    saved = saveInPlay();
    kill(game.pid(), signal);
    expectEndedAsByTheCloseButton(game);
  }
}

TEST_F(Ending, ALateRealmTellsThePlayersTerminalOnlyWhatThePlayerMustKnow) {
  const GameDate late = lateRecord();
  {
    Player player({.dataFolder = data});
    player.record() = late;
    // Over the save that the fixture left, as the driver's samples are played.
    player.press("buttonNewGame");
    player.links().useSave.SaveGameNew();
  }
  Launched game(data, display, {.asThePlayerSeesIt = true});
  ASSERT_TRUE(game.presses("Return"));
  // The rules buy power units once the player has let them be for a while, and the next save has them.
  ASSERT_TRUE(waitFor([&] { return unitsOwned(savedIn(file("SaveDataV2.sav"))) > unitsOwned(late); }))
      << "the rules bought nothing for the engine to log";
  kill(game.pid(), SIGTERM);
  const std::optional<int> status = game.ended();
  ASSERT_TRUE(status && WIFEXITED(*status)) << game.log();
  // The two lines, in Chinese and in English, that say how the signal ended the game.
  EXPECT_EQ(count(game.log(), "\n"), 2) << game.log();
}

TEST_F(Ending, AWindowDestroyedFromOutsideSavesOnceAndEndsTheGame) {
  Launched game(data, display);
  ASSERT_TRUE(game.continues()) << game.log();
  saved = saveInPlay();
  std::system(cat("DISPLAY=", display.name(), " xdotool windowclose ", game.window()).c_str());
  expectEndedAsByTheCloseButton(game);

  // The next launch opens its own window, rather than send the player back to one that is gone.
  Launched next(data, display);
  EXPECT_TRUE(next.continues()) << next.log();
}

TEST_F(Ending, ADataFolderDeletedWhileTheGameRunsIsLockedAgainBeforeAnythingIsWrittenThere) {
  Launched game(data, display);
  ASSERT_TRUE(game.continues()) << game.log();
  // The folder is deleted, and a second copy has already made and locked a new one in its place, with no moment between
  // for the game's next save: the test's own process stands for that copy, and the two folders trade places at once.
  const Path made = folder.path() / "made";
  std::optional<FolderLock> second(std::in_place, made);
  ASSERT_EQ(second->outcome(), FolderLock::Outcome::held);
  ASSERT_EQ(renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, data.c_str(), RENAME_EXCHANGE), 0) << std::strerror(errno);
  std::filesystem::remove_all(made);
  // The game's next save, five seconds in, is not written beside it.
  EXPECT_TRUE(waitFor([&] {
    return game.log().find("存档失败") != std::string::npos || std::filesystem::exists(file("SaveDataV2.sav"));
  }));
  EXPECT_FALSE(std::filesystem::exists(file("SaveDataV2.sav"))) << "written beside another copy";
  // Nor does quitting write its save or the window's place there; as the save fails, the game asks first.
  kill(game.pid(), SIGTERM);
  EXPECT_TRUE(waitFor([&] { return count(game.log(), "存档失败") >= 2 || !game.running(); }));
  EXPECT_TRUE(game.running());
  // The window's place, kept beside the save as the game is asked to end, is refused there as well.
  const std::string refused = cat("窗口的位置没有记下（", reasonOf(FileFault::lockedByAnother, false), "）");
  EXPECT_TRUE(waitFor([&] { return game.log().find(refused) != std::string::npos; })) << game.log();
  EXPECT_FALSE(std::filesystem::exists(data / "window.ini"));
  second.reset();

  // Once the other copy has gone, the game takes the folder again, saves in it, and then says so.
  EXPECT_TRUE(waitFor([&] { return game.log().find("已重新创建并加锁") != std::string::npos; })) << game.log();
  EXPECT_TRUE(std::filesystem::exists(file("SaveDataV2.sav")));
  // Another copy, the driver, is refused the folder now.
  const std::string driver = cat("'", programNamed("kelvoran-drive").string(), "' --data '", data.string(), "'");
  std::FILE* third = popen(cat(driver, " </dev/null 2>&1").c_str(), "r");
  std::array<char, 256> said{};
  const std::size_t count = std::fread(said.data(), 1, said.size(), third);
  EXPECT_EQ(WEXITSTATUS(pclose(third)), 2);
  EXPECT_THAT(std::string(said.data(), count), HasSubstr("游戏已经在运行了"));
  std::system(cat("DISPLAY=", display.name(), " xdotool windowclose ", game.window()).c_str());
  const std::optional<int> status = game.ended();
  EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(std::filesystem::exists(data / "window.ini"));
}

TEST_F(Ending, AFileSizeLimitFailsTheSaveAndLeavesNothingHalfWritten) {
  // Below the size of a save, which is about 18 KB.
  constexpr rlim_t limit = 10'000;
  Launched game(data, display, {.fileSize = limit});
  ASSERT_TRUE(game.continues()) << game.log();
  // The first automatic save comes five seconds in.
  EXPECT_TRUE(waitFor([&] { return game.log().find("存档失败") != std::string::npos || !game.running(); }));
  EXPECT_TRUE(game.running()) << game.log();
  // The log has the system's own reason, in the words that this test knows.
  EXPECT_THAT(game.log(), HasSubstr(std::generic_category().message(EFBIG)));
  EXPECT_FALSE(std::filesystem::exists(file("SaveDataV2.sav.tmp")));
  EXPECT_EQ(fileAt(file("SaveDataV2.sav")), saved);
}

TEST_F(Ending, ASignalIgnoredAtLaunchStaysIgnored) {
  Launched game(data, display, {.ignored = {SIGHUP, SIGINT}});
  ASSERT_TRUE(game.continues()) << game.log();
  saved = saveInPlay();
  kill(game.pid(), SIGHUP);
  kill(game.pid(), SIGINT);
  kill(game.pid(), SIGTERM);
  expectEndedAsByTheCloseButton(game);
  EXPECT_THAT(game.log(), HasSubstr("收到信号 SIGTERM"));
  EXPECT_THAT(game.log(), Not(HasSubstr("SIGHUP")));
  EXPECT_THAT(game.log(), Not(HasSubstr("SIGINT")));
}

TEST_F(Ending, ALogThatNoOneReadsEndsNoGame) {
  Launched game(data, display, {.logUnread = true});
  ASSERT_TRUE(game.presses("Return"));
  // The game logs as it loads, and saves once it plays.
  saved = saveInPlay();
  ASSERT_TRUE(game.running());
  kill(game.pid(), SIGTERM);
  expectEndedAsByTheCloseButton(game);
}

TEST_F(Ending, OutputClosedAtLaunchEndsNoGame) {
  Launched game(data, display, {.outputClosed = true});
  ASSERT_TRUE(game.presses("Return"));
  saved = saveInPlay();
  ASSERT_TRUE(game.running());
  kill(game.pid(), SIGTERM);
  expectEndedAsByTheCloseButton(game);
}

TEST_F(Ending, ADisplayThatGoesAwaySavesWhatWasPlayed) {
  const XDisplay own(folder.path() / "own-xvfb.log");
  ASSERT_FALSE(own.name().empty()) << own.failure();
  const std::vector<std::pair<std::string_view, std::function<void(Launched&)>>> endings{
      {"the window killed, as xkill does",
       [&](Launched& game) {
         std::system(cat("DISPLAY=", display.name(), " xdotool windowkill ", game.window()).c_str());
       }},
      {"the display server gone", [&](Launched& /*game*/) { own.crash(); }},
  };
  for (const auto& [how, end] : endings) {
    SCOPED_TRACE(how);
    Launched game(data, how == endings.front().first ? display : own);
    ASSERT_TRUE(game.continues()) << game.log();
    saved = saveInPlay();
    end(game);
    ASSERT_TRUE(game.ended()) << "still running";
    EXPECT_NE(fileAt(file("SaveDataV2.sav")), saved) << "not saved\n" << game.log();
    EXPECT_EQ(fileAt(file("SaveDataV2.bak")), saved) << "saved more than once";
    EXPECT_THAT(game.log(), HasSubstr("显示器的连接断了，游戏在退出之前存了档"));
  }
}

TEST_F(Ending, ADisplayThatGoesAwayTellsWhatBecameOfThePlay) {
  const Path aside = folder.path() / "aside.sav";
  struct Case {
    std::string_view how;
    Launch launch;
    /// Done before the launch.
    std::function<void()> arrange;
    /// Done once the window shows, before the display goes.
    std::function<void(Launched&)> play;
    std::string_view told;
    bool saves = false;
  };
  // A save put in place once the start panel stands: the start panel offers it, with the focus, once it has seen it.
  const auto continueAFirstGame = [&](Launched& game) {
    const std::string panel = game.shows();
    ASSERT_FALSE(panel.empty()) << game.log();
    std::filesystem::rename(aside, file("SaveDataV2.sav"));
    ASSERT_TRUE(waitFor([&] { return game.shows() != panel; }));
    ASSERT_TRUE(game.continues()) << game.log();
    saved = saveInPlay();
  };
  std::vector<Case> cases{
      {.how = "on the start panel",
       .play = [](Launched& game) { ASSERT_FALSE(game.window().empty()) << game.log(); },
       .told = "游戏在开始界面上退出了，还没有玩，存档保持原样"},
      {.how = "while every save fails",
       .launch = {.fileSize = 10'000},
       .play =
           [&](Launched& game) {
             ASSERT_TRUE(game.continues()) << game.log();
             ASSERT_TRUE(waitFor([&] { return game.log().find("存档失败") != std::string::npos; }));
           },
       .told = "游戏在退出之前存档，可存档失败了：最近一次写下的存档保持原样"},
      {.how = "in a game that has nothing worth keeping yet",
       .arrange =
           [&] {
             Player player({.dataFolder = data});
             player.tap("buttonContinue");
             player.record().BatLevel = -1;
             player.links().useSave.SaveGameNew();
           },
       .play = [](Launched& game) { ASSERT_TRUE(game.continues()) << game.log(); },
       .told = "新的一局还没有值得保存的进度，所以没有存档"},
  };
  // What the exit has destroyed before it is read is not in the way every time: a few first games find it whole.
  cases.insert(cases.begin(), 3,
               Case{.how = "a first game, whose record no save at launch built the tables of",
                    .arrange =
                        [&] {
                          // The backup, that a game before left, would be read at launch as well.
                          std::filesystem::remove(file("SaveDataV2.bak"));
                          std::filesystem::rename(file("SaveDataV2.sav"), aside);
                        },
                    .play = continueAFirstGame,
                    .told = "显示器的连接断了，游戏在退出之前存了档",
                    .saves = true});
  for (const Case& ending : cases) {
    SCOPED_TRACE(ending.how);
    const XDisplay own(folder.path() / "own-xvfb.log");
    ASSERT_FALSE(own.name().empty()) << own.failure();
    if (ending.arrange) ending.arrange();
    saved = fileAt(file("SaveDataV2.sav"));
    Launched game(data, own, ending.launch);
    ending.play(game);
    if (testing::Test::HasFatalFailure()) return;
    own.crash();
    const std::optional<int> status = game.ended();
    ASSERT_TRUE(status) << "still running";
    // As Qt ends a game whose display has gone.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status << "\n" << game.log();
    EXPECT_THAT(game.log(), HasSubstr(ending.told));
    if (ending.saves) {
      EXPECT_NE(fileAt(file("SaveDataV2.sav")), saved) << "not saved";
      EXPECT_EQ(fileAt(file("SaveDataV2.bak")), saved) << "saved more than once";
    } else {
      EXPECT_THAT(game.log(), Not(HasSubstr("存了档")));
      EXPECT_EQ(fileAt(file("SaveDataV2.sav")), saved) << "saved";
    }
    EXPECT_FALSE(std::filesystem::exists(file("SaveDataV2.sav.tmp")));
  }
}

TEST_F(Ending, ThreadsOrMemoryThatTheSystemRefusesEndTheGameNamingTheLimitWithTheSaveAsItWas) {
  // The game runs as nobody, who must reach its folders.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    static_cast<void>(lchown(entry.path().c_str(), 65534, 65534));
  static_cast<void>(chown(folder.path().c_str(), 65534, 65534));
  std::vector<std::pair<Launch, std::string_view>> limits;
  for (const rlim_t tasks : {0, 2, 4})
    limits.push_back({{.limits = {{RLIMIT_NPROC, {tasks, tasks}}}, .unprivileged = true}, "（ulimit -u）"});
#ifndef __SANITIZE_ADDRESS__
  // The sanitizers reserve far more address space than this for themselves.
  constexpr rlim_t megabyte = 1'024 * 1'024;
  for (const rlim_t size : {96, 112, 118, 124})
    limits.push_back({{.limits = {{RLIMIT_AS, {size * megabyte, size * megabyte}}}}, "（ulimit -v）"});
#endif
  for (const auto& [launch, limit] : limits) {
    SCOPED_TRACE(cat("limit ", static_cast<std::int64_t>(launch.limits.front().second.rlim_cur)));
    Launched game(data, display, launch);
    // It ends of itself, without a save, which could not be written short of what it needs.
    const std::optional<int> status = game.ended();
    ASSERT_TRUE(status) << "still running\n" << game.log();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status << "\n" << game.log();
    EXPECT_THAT(game.log(), HasSubstr(limit));
    // The display is there all along.
    EXPECT_THAT(game.log(), Not(HasSubstr("没有可用的显示器")));
    EXPECT_EQ(fileAt(file("SaveDataV2.sav")), saved);
    EXPECT_FALSE(std::filesystem::exists(file("SaveDataV2.sav.tmp")));
  }
}

TEST_F(Ending, TooFewFilesAreToldAsTheLimitThatTheyAre) {
  // Under a hard limit too low for its window the game does not start, and says which limit it is.
  for (const rlim_t files : {8, 10, 16}) {
    SCOPED_TRACE(cat("ulimit -n ", static_cast<std::int64_t>(files)));
    Launched game(data, display, {.limits = {{RLIMIT_NOFILE, {files, files}}}});
    const std::optional<int> status = game.ended();
    ASSERT_TRUE(status) << "still running\n" << game.log();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status << "\n" << game.log();
    EXPECT_THAT(game.log(),
                HasSubstr(cat("系统只让游戏同时打开 ", static_cast<std::int64_t>(files), " 个文件（ulimit -n）")));
    EXPECT_THAT(game.log(), Not(HasSubstr("window.ini")));
    EXPECT_EQ(fileAt(file("SaveDataV2.sav")), saved);
  }

  // A soft limit set low, as for other programs, is raised to the hard one.
  Launched game(data, display, {.limits = {{RLIMIT_NOFILE, {16, 4'096}}}});
  ASSERT_TRUE(game.continues()) << game.log();
  saved = saveInPlay();
  kill(game.pid(), SIGTERM);
  expectEndedAsByTheCloseButton(game);
}

TEST_F(Ending, AHomeThatCannotHoldTheDataFolderIsToldAsWhatItIsAndNotMade) {
  const Path missing = folder.path() / "no-home";
  const Path aFile = folder.path() / "a-file";
  std::ofstream(aFile) << "";
  const Path readOnly = folder.path() / "read-only";
  std::filesystem::create_directory(readOnly);
  std::filesystem::permissions(readOnly, std::filesystem::perms(0555));
  // Open to the unprivileged user, who looks for the read-only home in it.
  std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
  const struct {
    std::string_view what;
    std::optional<std::string> home;
    std::string said;
    bool unprivileged = false;
  } homes[] = {
      {"unset", std::nullopt, "环境变量 HOME 没有设置"},
      {"empty", "", "环境变量 HOME 是空的"},
      {"relative, where it is there", "read-only", "环境变量 HOME 是相对路径 read-only"},
      {"relative, where it is not", "no-home", "环境变量 HOME 是相对路径 no-home"},
      {"a file", aFile, cat("主文件夹 ", aFile.string(), " 不是文件夹")},
      {"not there", missing, cat("主文件夹 ", missing.string(), " 不存在")},
      {"read-only", readOnly, cat("无法创建存档文件夹（没有写入权限：", readOnly.string(), "）"), true},
  };
  for (const auto& [what, home, said, unprivileged] : homes) {
    SCOPED_TRACE(what);
    Launched game(data, display, {.withoutData = Launch::Home{.home = home}, .unprivileged = unprivileged});
    // The refusal's window closes on Escape.
    ASSERT_TRUE(game.presses("Escape")) << game.log();
    const std::optional<int> status = game.ended();
    ASSERT_TRUE(status) << "still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status;
    EXPECT_THAT(game.log(), HasSubstr(said));
    EXPECT_THAT(game.log(), HasSubstr("--data"));
    // No data folder is shown where there is no home folder to hold one.
    EXPECT_THAT(game.log(), Not(HasSubstr("//.local")));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(std::filesystem::exists(readOnly / ".local"));
  }
}

TEST_F(Ending, ARelativeDataHomeIsIgnored) {
  const Path home = folder.path() / "home";
  std::filesystem::create_directory(home);
  Launched game(data, display, {.withoutData = Launch::Home{.home = home.string(), .dataHome = "relative"}});
  ASSERT_FALSE(game.window().empty()) << game.log();
  EXPECT_TRUE(std::filesystem::exists(home / ".local/share/kelvoran/Save"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "relative"));
  // On the start panel there is nothing to keep.
  kill(game.pid(), SIGTERM);
  const std::optional<int> status = game.ended();
  EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST(Launching, HelpAndVersionAnswerWithoutADisplay) {
  const std::string game =
      cat("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '", programNamed("kelvoran").string(), "'");
  EXPECT_EQ(output(cat(game, " --version 2>&1; echo $?")), cat("kelvoran ", settings::version, "\n0"));
  const std::string help = output(cat(game, " --help 2>&1; echo $?"));
  EXPECT_THAT(help, HasSubstr("--data <folder>"));
  EXPECT_THAT(help, testing::EndsWith("\n0"));
}

}  // namespace
}  // namespace kelvoran
