#pragma once

#include <QList>
#include <QRect>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace kelvoran {

class Device;

/// The smallest window in which the game can be played. A kept place smaller than this is no place to open in.
inline constexpr QSize smallestWindow{300, 480};

/// Where the window stood when the game last ended. It is the desktop's business, so it is kept in a small file of its
/// own beside the save, not in the record.
struct WindowPlace {
  QRect normal;  ///< as a window that is neither maximised nor full screen
  bool maximised = false;
  bool fullScreen = false;
};

/// What the file of the window's place holds, as text; none where it holds no place that can be used.
std::optional<WindowPlace> parseWindowPlace(std::string_view bytes);
std::string formatWindowPlace(const WindowPlace& place);

/// The kept place, if the window's top edge would stand on one of these screens (their available areas); its size is
/// cut down to fit that screen.
std::optional<WindowPlace> fitToScreens(const WindowPlace& kept, const QList<QRect>& screens);

/// Where the window opens when no place is kept: centred on the screen's available area and in its shape, so that a
/// landscape screen gets a landscape window of about four fifths of it and a portrait one a phone's shape.
QRect firstWindowPlace(const QRect& screen);

/// What stands in the file's place at launch.
struct KeptPlace {
  std::optional<WindowPlace> place;
  /// What stands there instead of a file, in words (一个文件夹); empty where there is a file or nothing at all. It is
  /// neither read nor written over.
  std::string_view inTheWay;
  /// Why a file there could not be read, where it could not.
  std::optional<FileFault> unreadable;
  /// Where that file was moved, so that nothing is ever written over it; none where it could not be moved.
  std::optional<Path> keptAside;
  /// Why it could not be moved, where it could not.
  std::optional<FileFault> notMoved;
};

/// Never waits: a FIFO or a device in the file's place is told of, not opened. A file that cannot be read, such as one
/// larger than any that the game reads, is moved out of the way under a name of its own.
KeptPlace readWindowPlace(const Path& file, const QList<QRect>& screens);
/// What the player is told at launch of what stood in the file's place, and the same in English for the log; empty
/// where it was read, or was not there.
struct PlaceNotice {
  std::string told;
  std::string inEnglish;
};
PlaceNotice noticeOf(const KeptPlace& kept, const Path& file);

/// Puts the place in the file in one step, so that a cut-off write leaves the old one, and through no link: a link in
/// the file's place is replaced, and a stale temporary file is made anew. Anything else that is not a file is left
/// alone. Throws `std::system_error` where it is not written.
void writeWindowPlaceIn(Files& files, const Path& file, const WindowPlace& place);
/// The same, in a folder that no lock keeps.
void writeWindowPlace(const Path& file, const WindowPlace& place);

/// Keeps the window's place in its file on a thread of its own, as the game saves while the player quits and a slow
/// disk takes seconds over either. The thread has its own copies of the file's name, the place and the writer, but
/// what the writer reaches through references (the game's files, in `main`) and the device must outlive the keeper,
/// which waits for the write as it goes. What became of the write is told in the log as soon as it is known, whatever
/// went wrong.
class PlaceKeeper {
 public:
  using Writer = std::function<void(const Path& file, const WindowPlace& place)>;

  /// `write` is `writeWindowPlaceIn` the game's files, or `writeWindowPlace` in a test.
  PlaceKeeper(Path file, Device& device, Writer write = writeWindowPlace);
  /// Waits for the write.
  ~PlaceKeeper();
  PlaceKeeper(const PlaceKeeper&) = delete;
  PlaceKeeper& operator=(const PlaceKeeper&) = delete;

  /// Starts to write the place, once the write before is done.
  void keep(const WindowPlace& place);
  /// A write has been started.
  bool started() const { return started_; }
  /// Waits for the write under way, where there is one.
  void wait();

 private:
  Path file_;
  Device& device_;
  Writer write_;
  bool started_ = false;
  std::future<void> writing_;
};

}  // namespace kelvoran
