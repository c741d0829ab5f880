#pragma once

class QIODevice;
class QObject;

/// Plays 16-bit mono samples from `source` until the object returned is deleted; null where there is no sound device.
/// This is the one function of a module of its own, so that a muted game never loads Qt Multimedia.
extern "C" QObject* kelvoranOpenSpeaker(QIODevice* source, int sampleRate);
