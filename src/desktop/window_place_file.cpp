#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "core/save/save_folder.h"
#include "desktop/window_place.h"
#include "platform/beside.h"
#include "platform/device.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

/// A kept place takes a few dozen bytes; a file much longer than that holds none.
constexpr std::size_t longestFile = 4'096;

/// What stands in a place instead of a file, in words; empty for a file. A link is not followed, as no file that the
/// game keeps is.
std::string_view notAFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISLNK(mode)) return "一个符号链接";
  if (S_ISDIR(mode)) return "一个文件夹";
  if (S_ISFIFO(mode)) return "一个管道（FIFO）";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "一个设备文件";
  return "一个特殊文件";
}

/// The file's bytes, or none where it is not a file that holds few enough of them to be a kept place. Throws
/// `std::system_error` where it cannot be read, as `tooLarge` where it is larger than any file that the game reads.
std::optional<std::string> readAtOnce(const Path& file) {
  // A device is not opened at all, and whatever takes the file's place after this look is opened without waiting.
  struct stat status{};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) throw std::system_error(errno, std::generic_category(), file.string());
  int error = ::fstat(handle, &status) == 0 ? 0 : errno;
  if (error == 0 && S_ISREG(status.st_mode) && std::cmp_greater(status.st_size, largestFile)) error = EOVERFLOW;
  std::string bytes;
  std::array<char, longestFile + 1> block{};
  while (error == 0 && S_ISREG(status.st_mode) && bytes.size() <= longestFile) {
    const ssize_t count = ::read(handle, block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) error = errno;
    if (count <= 0) break;
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  ::close(handle);
  if (error != 0) throw std::system_error(error, std::generic_category(), file.string());
  if (!S_ISREG(status.st_mode) || bytes.size() > longestFile) return std::nullopt;
  return bytes;
}

}  // namespace

KeptPlace readWindowPlace(const Path& file, const QList<QRect>& screens) {
  struct stat status{};
  if (::lstat(file.c_str(), &status) != 0) return {};
  if (const std::string_view kind = notAFile(status.st_mode); !kind.empty()) return {.inTheWay = kind};
  std::optional<std::string> bytes;
  try {
    bytes = readAtOnce(file);
  } catch (const std::system_error& failure) {
    if (faultOf(failure) == FileFault::missing) return {};
    // Nothing is wrong with the file, and it could not be moved either.
    if (faultOf(failure) == FileFault::tooManyOpen)
      return {.unreadable = FileFault::tooManyOpen, .notMoved = FileFault::tooManyOpen};
    // Moved now, while the player can be told, rather than found in the way of the write as the game ends.
    KeptPlace unreadable{.unreadable = faultOf(failure)};
    try {
      DiskFiles folder(file.parent_path(), {});
      unreadable.keptAside = keepAside(folder, file, "unreadable");
    } catch (const std::system_error& failure) {
      // It stays where it is, and the write as the game ends will not replace it either.
      unreadable.notMoved = faultOf(failure);
    }
    return unreadable;
  }
  const std::optional<WindowPlace> kept = bytes ? parseWindowPlace(*bytes) : std::nullopt;
  return {.place = kept ? fitToScreens(*kept, screens) : std::nullopt};
}

PlaceNotice noticeOf(const KeptPlace& kept, const Path& placeFile) {
  if (!kept.inTheWay.empty()) {
    return {cat("窗口的大小和位置记在 window.ini 里，可它的位置上是", kept.inTheWay,
                "。游戏没有读它，也不会覆盖它，窗口按默认大小打开；把它移走，下次就能记住窗口的位置。\n",
                placeFile.string()),
            "Something other than a file stands in the place of window.ini, which keeps the window's size and place: "
            "the game neither reads nor writes over it, and opens the window at its first size. Move it away, and the "
            "window's place is kept from then on."};
  }
  if (!kept.unreadable) return {};
  const std::string why = *kept.unreadable == FileFault::tooLarge ? "文件超过4 MB，不是游戏记下的窗口位置"
                                                                  : std::string(reasonOf(*kept.unreadable, true));
  if (kept.keptAside) {
    return {cat("无法读取记着窗口大小和位置的 window.ini（", why, "），没有覆盖它。它改名保留在：\n",
                kept.keptAside->string(), "\n窗口按默认大小打开，退出时会记下新的位置。"),
            "window.ini, which keeps the window's size and place, cannot be read: it is kept under the name above "
            "rather than written over, and the window opens at its first size."};
  }
  return {cat("无法读取记着窗口大小和位置的 window.ini（", why, "），也没能给它改名（",
              reasonOf(kept.notMoved.value_or(FileFault::other), false),
              "），游戏不会覆盖它，窗口按默认大小打开；把它移走，下次就能记住窗口的位置。\n", placeFile.string()),
          "window.ini, which keeps the window's size and place, can be neither read nor moved aside: the game does not "
          "write over it, and opens the window at its first size. Move it away, and the window's place is kept from "
          "then on."};
}

void writeWindowPlaceIn(Files& files, const Path& file, const WindowPlace& place) {
  replaceFile(files, file, formatWindowPlace(place));
}

void writeWindowPlace(const Path& file, const WindowPlace& place) {
  DiskFiles disk(file.parent_path(), {});
  writeWindowPlaceIn(disk, file, place);
}

PlaceKeeper::PlaceKeeper(Path file, Device& device, Writer write)
    : file_(std::move(file)), device_(device), write_(std::move(write)) {}

PlaceKeeper::~PlaceKeeper() { wait(); }

void PlaceKeeper::keep(const WindowPlace& place) {
  wait();
  started_ = true;
  // What became of the write is told as soon as it is known, from the thread that wrote.
  writing_ = beside(
      [file = file_, write = write_, place, &device = device_] {
        std::string why;
        try {
          write(file, place);
          return;
        } catch (const std::system_error& failure) {
          why = reasonOf(faultOf(failure), false);
        } catch (const std::exception& failure) {
          why = failure.what();
        }
        device.warn(cat("窗口的位置没有记下（", why, "）：", file.string(),
                        "\nThe window's place could not be kept in the file above."));
      },
      device_, "记下窗口的位置");
}

void PlaceKeeper::wait() {
  if (writing_.valid()) writing_.get();
}

}  // namespace kelvoran
