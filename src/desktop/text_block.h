#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "desktop/theme.h"
#include "platform/markup.h"

class QPainter;

namespace kelvoran {

/// A text that can be measured, wrapped and drawn. It measures by adding up remembered character widths, so that a
/// list of hundreds of rows is laid out without shaping any but those on screen.
class TextBlock {
 public:
  TextBlock(const std::vector<Span>& spans, const theme::Type& type);

  /// Of its longest line, unwrapped.
  qreal width() const { return width_; }
  qreal heightFor(qreal width) const;
  /// The lines that it is drawn on at this width.
  std::vector<QString> lines(qreal width) const;
  /// Draws it centred from top to bottom, in the inks of `owner`, and smaller if it would not fit otherwise.
  void draw(QPainter& painter, const QRectF& box, const Control& owner) const;
  /// The type size of its smallest characters as `draw` draws them in a box of this size; 0 for no text.
  qreal drawnSize(QSizeF box) const;

 private:
  /// One for each UTF-16 unit; the second of a pair has no width.
  struct Character {
    qreal width;
    int size;
    Ink ink;
    bool emoji;
  };
  struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qreal width = 0;
    int size = 0;
  };

  const Character& at(qsizetype index) const { return characters_[static_cast<std::size_t>(index)]; }
  Line measure(qsizetype begin, qsizetype end) const;
  std::vector<Line> wrap(qreal width) const;
  qreal shrinkFor(QSizeF box) const;
  void drawLine(QPainter& painter, const Line& line, QPointF baseline, const Control& owner) const;

  QString text_;
  std::vector<Character> characters_;
  theme::Type type_;
  qreal width_ = 0;
};

}  // namespace kelvoran
