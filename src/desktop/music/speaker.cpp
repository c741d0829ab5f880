#include "desktop/music/speaker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <memory>

QObject* kelvoranOpenSpeaker(QIODevice* source, int sampleRate) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;

  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  auto sink = std::make_unique<QAudioSink>(device, format);
  // The samples are made on the main thread: a quarter of a second in hand outlasts a slow frame.
  sink->setBufferSize(format.bytesForDuration(250'000));
  sink->start(source);
  return sink.release();
}
