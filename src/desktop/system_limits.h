#pragma once

#include <optional>
#include <string>

namespace kelvoran {

/// What the system lets the game have (`ulimit`), in the words that tell the player which limit stopped it.

/// The soft limit on the files that the game holds open is raised to the hard one, as a program that needs many files
/// does: the window, its fonts, the display's connection and the save's folders hold a few dozen between them, and a
/// soft limit set low for other programs would end the game as each was refused. Call it first in `main`.
void raiseOpenFileLimit();

/// Where even the hard limit leaves the game too few files to open its window, why it cannot start, in Chinese and
/// then in English; none where there are enough.
std::optional<std::string> tooFewFiles();

/// The limits on threads and memory that are set, such as "每个用户最多 2 个进程和线程（ulimit -u）", with
/// `inEnglish` their English; "系统的上限" where neither is.
std::string limitsOnThreads(bool inEnglish);
/// The limit on memory where one is set, such as "内存最多 96 MB（ulimit -v）"; empty where none is.
std::string limitOnMemory(bool inEnglish);

}  // namespace kelvoran
