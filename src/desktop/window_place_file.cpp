#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "desktop/window_place.h"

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

/// The file's bytes, or none where it is not a file that can be read at once.
std::optional<std::string> readAtOnce(const Path& file) {
  // A device is not opened at all, and whatever takes the file's place after this look is opened without waiting.
  struct stat status{};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) return std::nullopt;
  std::string bytes;
  std::array<char, longestFile + 1> block{};
  bool read = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
  while (read && bytes.size() <= longestFile) {
    const ssize_t count = ::read(handle, block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    read = count >= 0;
    if (count <= 0) break;
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  ::close(handle);
  if (!read || bytes.size() > longestFile) return std::nullopt;
  return bytes;
}

}  // namespace

KeptPlace readWindowPlace(const Path& file, const QList<QRect>& screens) {
  struct stat status{};
  if (::lstat(file.c_str(), &status) != 0) return {};
  if (const std::string_view kind = notAFile(status.st_mode); !kind.empty()) return {.inTheWay = kind};
  const std::optional<std::string> bytes = readAtOnce(file);
  const std::optional<WindowPlace> kept = bytes ? parseWindowPlace(*bytes) : std::nullopt;
  return {.place = kept ? fitToScreens(*kept, screens) : std::nullopt};
}

void writeWindowPlace(const Path& file, const WindowPlace& place) {
  DiskFiles disk(file.parent_path(), {});
  replaceFile(disk, file, formatWindowPlace(place));
}

}  // namespace kelvoran
