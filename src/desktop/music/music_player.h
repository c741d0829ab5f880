#pragma once

#include <QIODevice>
#include <memory>
#include <vector>

#include "desktop/music/synthesiser.h"
#include "platform/audio.h"

namespace kelvoran {

/// Plays the tunes on the sound device, which it holds only while the volume is up. Without one it stays silent.
class MusicPlayer final : public Audio, private QIODevice {
 public:
  MusicPlayer();

  void play(int tune, float seconds) override;
  void setVolume(float decibels) override;

 private:
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

  Synthesiser synthesiser_;
  std::vector<std::int16_t> samples_;
  bool audible_ = false;
  std::unique_ptr<QObject> speaker_;
};

}  // namespace kelvoran
