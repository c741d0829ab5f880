/*
 * Lets a sound device pull the synthesiser's samples: the player is itself the QIODevice that the
 * speaker reads from, so a tune moves on only as samples are read. Crossing the silence threshold
 * opens or deletes the speaker, while play only replaces the notes.
 */
#include "desktop/music/music_player.h"

#include <QCoreApplication>
#include <QLibrary>
#include <algorithm>
#include <utility>

#include "desktop/music/speaker.h"

namespace kelvoran {
namespace {

constexpr qint64 sampleSize = sizeof(std::int16_t);

std::unique_ptr<QObject> openSpeaker(QIODevice& source) {
  // The module lies beside the game where it was built, and among the libraries once installed.
  for (const char* folder : {".", KELVORAN_MODULE_FOLDER}) {
    const QString module =
        QStringLiteral("%1/%2/kelvoran-speaker").arg(QCoreApplication::applicationDirPath(), QString::fromUtf8(folder));
    if (const QFunctionPointer open = QLibrary::resolve(module, "kelvoranOpenSpeaker")) {
      return std::unique_ptr<QObject>(
          reinterpret_cast<decltype(&kelvoranOpenSpeaker)>(open)(&source, Synthesiser::sampleRate));
    }
  }
  return nullptr;
}

}  // namespace

MusicPlayer::MusicPlayer() { QIODevice::open(ReadOnly | Unbuffered); }

void MusicPlayer::play(int tune, float seconds) { synthesiser_.play(notesOf(tunes()[tune], seconds)); }

void MusicPlayer::setVolume(float decibels) {
  synthesiser_.setVolume(decibels);
  const bool wasAudible = std::exchange(audible_, decibels > silence);
  // Acts only when audibility changes, so that a mere change of loudness does not reopen the
  // device.
  if (audible_ != wasAudible) speaker_ = audible_ ? openSpeaker(*this) : nullptr;
}

// One second of samples, 44100 * 2 = 88200 bytes, at any time: the stream has no end, as silence
// follows the last note.
qint64 MusicPlayer::bytesAvailable() const { return Synthesiser::sampleRate * sampleSize; }

qint64 MusicPlayer::readData(char* data, qint64 size) {
  // An odd last byte is left out: 1025 bytes give 512 samples.
  samples_.resize(size / sampleSize);
  synthesiser_.render(samples_);
  const std::span<const std::byte> bytes = std::as_bytes(std::span(samples_));
  std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
  return std::ssize(bytes);
}

}  // namespace kelvoran
