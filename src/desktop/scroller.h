#pragma once

#include <QtGlobal>

namespace kelvoran {

class View;

/// Moves a list by finger and wheel, and lets it coast. What an inner list cannot take goes to the one around it.
class Scroller {
 public:
  /// Times are those of the pointer's events, in milliseconds.
  void grab(View& list, quint64 time);
  void drag(qreal distance, quint64 time);
  void release(quint64 time);
  /// Glides by this distance, on top of what is still to go.
  void glide(View& list, qreal distance);
  void jump(View& list, qreal distance);
  void stop();
  /// Fast enough that a touch is meant to stop it, not to tap.
  bool isRacing() const;
  /// Tells whether anything moved.
  bool animate(qreal seconds);

 private:
  bool move(qreal distance);

  View* list_ = nullptr;
  qreal speed_ = 0;     ///< units a second
  qreal friction_ = 0;  ///< none while it is held
  quint64 lastDrag_ = 0;
};

}  // namespace kelvoran
