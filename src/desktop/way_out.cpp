#include "desktop/way_out.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <thread>

#include "core/main_controller.h"
#include "desktop/system_limits.h"
#include "desktop/window_place.h"
#include "platform/text.h"
#include "scene/game.h"

namespace kelvoran {
namespace {

QtMessageHandler toolkits = nullptr;
std::thread::id gamesThread;
std::atomic<bool> starting{true};
/// What Qt has said as it starts, told where it cannot start after all.
std::string startingWords;

std::atomic<Game*> playing{nullptr};
PlaceKeeper* keeping = nullptr;
std::atomic<xcb_connection_t*> display{nullptr};

/// Made before it is needed, since memory is what it tells the lack of.
std::array<char, 1'024> memoryWords{};
std::size_t memoryWordsLength = 0;
std::terminate_handler terminates = nullptr;

[[noreturn]] void endWith(std::string_view words) {
  std::cerr << words << '\n' << std::flush;
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void endOutOfMemory() {
  static_cast<void>(::write(STDERR_FILENO, memoryWords.data(), memoryWordsLength));
  std::_Exit(EXIT_FAILURE);
}

bool outOfMemory(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return true;
  } catch (...) {
    return false;
  }
}

/// An exception that no one caught ends the game where it stands: out of memory, with a line that says so and no save,
/// which could only be written short of what it needs; anything else as the system would end it.
void endForAnError() {
  if (const std::exception_ptr error = std::current_exception(); error && outOfMemory(error)) endOutOfMemory();
  if (terminates != nullptr) terminates();
  std::abort();
}

bool aDisplayAnswers() {
  xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

/// Qt cannot open the window and ends the process: without a display it would talk of plug-ins, so it is told in the
/// player's terms; with one, what failed is told in Qt's own words.
[[noreturn]] void endWithoutAWindow(const QString& message) {
  if (!aDisplayAnswers()) {
    endWith(
        "没有可用的显示器，请在图形桌面中启动游戏。\n"
        "There is no display to open the game on. Start it from a graphical desktop.");
  }
  const std::string memory = limitOnMemory(false);
  endWith(cat("游戏没能打开窗口", memory.empty() ? "" : cat("（", memory, "）"), "。Qt 说：\n", startingWords,
              message.toStdString(), "\nThe game could not open its window",
              memory.empty() ? "" : cat(" (", limitOnMemory(true), ")"), "; what Qt said is above."));
}

/// A thread that Qt could not start is one that it goes on waiting for, and the window stands still for ever.
[[noreturn]] void endForARefusedThread(const QString& message) {
  endWith(cat("系统不让游戏再开线程（", limitsOnThreads(false), "；", message.toStdString(),
              "），游戏的窗口离不开这些线程，所以游戏没有存档就退出了，存档保持原样。\n"
              "The system gives the game no more threads (",
              limitsOnThreads(true),
              "), which its window cannot run without: the game ends unsaved, and the save stays as it was."));
}

std::string_view closingWords(Closing closing) {
  switch (closing) {
    case Closing::saved:
      return "显示器的连接断了，游戏在退出之前存了档。\n"
             "The connection to the display was lost; the game was saved before it ended.";
    case Closing::saveFailed:
      return "显示器的连接断了，游戏在退出之前存档，可存档失败了：最近一次写下的存档保持原样。\n"
             "The connection to the display was lost, and the save as the game ended failed: the last save that was "
             "written stays as it was.";
    case Closing::notWorthKeeping:
      return "显示器的连接断了，游戏退出了；新的一局还没有值得保存的进度，所以没有存档。\n"
             "The connection to the display was lost; the new game had nothing worth keeping yet, so nothing was "
             "saved.";
    case Closing::notBegun:
      return "显示器的连接断了，游戏在开始界面上退出了，还没有玩，存档保持原样。\n"
             "The connection to the display was lost on the start panel: nothing was played, and the save stays as it "
             "was.";
    case Closing::endedAlready: break;
  }
  return "显示器的连接断了，游戏这时已经在退出，没有再存档。\n"
         "The connection to the display was lost as the game was already ending: nothing more was saved.";
}

/// Saves the game as the close button would, then ends where Qt would have exited.
[[noreturn]] void endForTheLostDisplay(Game& game) {
  try {
    keeping->wait();
    const std::string_view words = closingWords(game.close());
    endWith(words);
  } catch (const std::bad_alloc&) {
    endOutOfMemory();
  } catch (const std::exception& failure) {
    endWith(
        cat("显示器的连接断了，游戏在退出之前没能存档（", failure.what(),
            "）：最近一次写下的存档保持原样。\nThe connection to the display was lost, and the game could not be saved "
            "as it ended: the last save that was written stays as it was."));
  }
}

void hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("QThread::start: Thread creation error"))) endForARefusedThread(message);
  const bool gamesOwn = std::this_thread::get_id() == gamesThread;
  // Qt warns once that the connection broke, in its default category and not in the game's log, then exits; the broken
  // connection never mends.
  const bool qtsOwn = context.category == nullptr || std::string_view(context.category) == "default";
  if (xcb_connection_t* const connection = display; type == QtWarningMsg && gamesOwn && qtsOwn &&
                                                    connection != nullptr &&
                                                    xcb_connection_has_error(connection) != 0) {
    if (Game* const game = playing.exchange(nullptr)) endForTheLostDisplay(*game);
  }
  if (starting && type == QtFatalMsg) endWithoutAWindow(message);
  if (starting && gamesOwn) {
    try {
      startingWords += cat(message.toStdString(), "\n");
    } catch (const std::bad_alloc&) {
      // What Qt said is then told only in its own way, below.
      startingWords.clear();
    }
  }
  toolkits(type, context, message);
}

}  // namespace

void watchTheToolkit() {
  gamesThread = std::this_thread::get_id();
  const std::string memory = limitOnMemory(false);
  const std::string words =
      cat("内存不够了", memory.empty() ? "" : cat("（", memory, "）"),
          "，游戏无法继续，没有存档就退出了：最近一次写下的存档保持原样。\nThe game ran out of memory",
          memory.empty() ? "" : cat(" (", limitOnMemory(true), ")"),
          ": it ends unsaved, and the last save that was written stays as it was.\n");
  memoryWordsLength = std::min(words.size(), memoryWords.size());
  std::copy_n(words.begin(), memoryWordsLength, memoryWords.begin());
  terminates = std::set_terminate(&endForAnError);
  toolkits = qInstallMessageHandler(&hear);
}

void toolkitStarted() {
  starting = false;
  startingWords = {};
}

void saveWhereTheDisplayGoes(Game& game, PlaceKeeper& keeper) {
  keeping = &keeper;
  if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) display = x11->connection();
  playing = &game;
}

void letGoOfTheGame() { playing = nullptr; }

}  // namespace kelvoran
