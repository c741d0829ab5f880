/*
 * Lays out and paints text of mixed sizes and inks from sums of character widths, without asking
 * Qt to shape it until it is painted. The constructor turns the spans into a string and a parallel
 * list of characters, one for each UTF-16 unit, and an index into one must stay valid in the
 * other. Wrapping works on those widths, and the heights, the shrinking and the painting all go
 * through it, so they agree on where lines break.
 */
#include "desktop/text_block.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace kelvoran {
namespace {

// Dropped from the text as it is read; the character before it is then drawn as an emoji even if
// `isEmoji` does not know it.
constexpr char16_t emojiSelector = 0xfe0f;
constexpr qreal emojiWidth = 1.1;
/// From the middle of a line down to its baseline, in type sizes.
constexpr qreal baselineDrop = 0.37;
// Text that still does not fit at about this scale is drawn at it and runs over the box.
constexpr qreal leastShrink = 0.6;
constexpr qreal shrinkStep = 0.05;
/// Forgives the rounding of a box to whole pixels.
constexpr qreal slack = 0.01;

/// In type sizes.
qreal widthOf(char32_t character, const theme::Type& type) {
  // These take a full type size in width, so they need neither font metrics nor a place in the
  // cache.
  if (character >= U'一' && character <= U'鿿') return 1;
  constexpr int referenceSize = 100;
  thread_local std::unordered_map<std::uint64_t, qreal> known;
  // The key holds character, face and weight but no size: widths are kept for a size of 1 and
  // multiplied by the caller. A new property of the type that changes widths must join the key.
  const auto [entry, isNew] = known.try_emplace((std::uint64_t{character} << 8) +
                                                (static_cast<unsigned>(type.face) << 1) + (type.bold ? 1 : 0));
  if (isNew) {
    const QFontMetricsF metrics(theme::font(referenceSize, type.bold, type.face));
    entry->second = metrics.horizontalAdvance(QString::fromUcs4(&character, 1)) / referenceSize;
  }
  return entry->second;
}

bool isEmoji(char32_t character) {
  constexpr std::u32string_view older = U"⌛⏩⏳☔☕⚓⚔⚖⚗⚛⚡⛏⛩⛪⛰⛲⛵⛺⛽✅✨❌❓❗⭐";
  return (character >= 0x1f000 && character <= 0x1faff) || older.find(character) != std::u32string_view::npos;
}

/// A figure keeps to its unit and to what it counts: no line breaks inside a figure, nor within the word of two
/// characters on either side of it (0.1/秒, 上限180, 每级+20%, 2食物); after the punctuation between two figures a
/// line may break.
bool splitsFigure(const QString& text, qsizetype at) {
  const auto inFigure = [&text](qsizetype index) {
    if (index < 0 || index >= text.size()) return false;
    const QChar character = text[index];
    return character.isDigit() || QStringView(u".,%/+-×").contains(character);
  };
  const auto isHan = [&text](qsizetype index) {
    return index >= 0 && index < text.size() && text[index].script() == QChar::Script_Han;
  };
  const auto inWord = [&](qsizetype index) { return isHan(index) || (index < text.size() && text[index].isLetter()); };
  if (at <= 0 || at >= text.size()) return false;
  if (inFigure(at - 1)) return inFigure(at) || inWord(at);
  if (inFigure(at)) return inWord(at - 1);
  // In 上限180, a break between 上 and 限 is refused because a figure follows at `at + 1`.
  return isHan(at - 1) && isHan(at) && (inFigure(at + 1) || inFigure(at - 2));
}

}  // namespace

TextBlock::TextBlock(const std::vector<Span>& spans, const theme::Type& type) : type_(type) {
  for (const Span& span : spans) {
    // Whole numbers: 80 percent of 26 gives 20.
    const int size = type.size * span.percent / 100;
    const std::u32string codes = QString::fromStdString(span.text).remove(u'\r').replace(u'\t', u' ').toStdU32String();
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const char32_t code = codes[i];
      if (code == emojiSelector) continue;
      // On the last character this reads the terminating null of the string, which is not the
      // selector.
      const bool emoji = isEmoji(code) || codes[i + 1] == emojiSelector;
      qreal width = code == U'\n' ? 0 : size * (emoji ? emojiWidth : widthOf(code, type));
      for (const char16_t unit : QChar::fromUcs4(code)) {
        text_ += QChar(unit);
        characters_.push_back({.width = std::exchange(width, 0), .size = size, .ink = span.ink, .emoji = emoji});
      }
    }
  }
  for (qsizetype begin = 0; begin < text_.size();) {
    const qsizetype lineBreak = text_.indexOf(u'\n', begin);
    const qsizetype end = lineBreak < 0 ? text_.size() : lineBreak;
    width_ = std::max(width_, measure(begin, end).width);
    begin = end + 1;
  }
}

TextBlock::Line TextBlock::measure(qsizetype begin, qsizetype end) const {
  // An empty line has no characters to take its height from, so it takes that of the block's type.
  Line line{.begin = begin, .end = end, .size = begin == end ? type_.size : 0};
  for (qsizetype i = begin; i < end; ++i) {
    line.width += at(i).width;
    line.size = std::max(line.size, at(i).size);
  }
  return line;
}

std::vector<TextBlock::Line> TextBlock::wrap(qreal width) const {
  std::vector<Line> lines;
  QTextBoundaryFinder breaks;
  // If the longest line fits, no line can overflow and the costly search for boundaries is not set
  // up; `breaks` is used on overflow alone.
  if (width_ > width + slack) breaks = QTextBoundaryFinder(QTextBoundaryFinder::Line, text_);
  for (qsizetype begin = 0; begin < text_.size();) {
    qsizetype end = begin;
    for (qreal used = 0; end < text_.size() && text_[end] != u'\n'; ++end) {
      used += at(end).width;
      // A line takes at least one character however narrow the width, or wrapping would not
      // advance. Blanks may hang past the edge, and so may the second half of a surrogate pair,
      // which keeps the pair whole.
      if (used > width + slack && end > begin && at(end).width > 0 && text_[end] != u' ') break;
    }
    const bool overflows = end < text_.size() && text_[end] != u'\n';
    if (overflows) {
      // Where blanks set items apart (a label and its figure, then the next), a line breaks between items, not inside
      // one, unless that would leave it less than half full.
      const qsizetype blank = text_.lastIndexOf(u' ', end);
      // With `begin` 0 and `end` 20, a blank at 11 ends the line at 12, while one at 10 is passed
      // over.
      if (text_[end] != u' ' && blank > begin + (end - begin) / 2) {
        end = blank + 1;
      } else {
        breaks.setPosition(end);
        // A word longer than the line has no boundary after `begin`, and is cut where the width
        // runs out.
        if (!breaks.isAtBoundary() && breaks.toPreviousBoundary() > begin) end = breaks.position();
        // Unless the line holds nothing before the figure, which then breaks where it must.
        qsizetype whole = end;
        while (whole > begin && splitsFigure(text_, whole)) {
          breaks.setPosition(whole);
          whole = breaks.toPreviousBoundary();
        }
        if (whole > begin) end = whole;
      }
    }
    // Set before the blanks are trimmed, so that they open no new line. A newline is stepped over,
    // and one at the very end of the text adds no empty line.
    const qsizetype next = overflows ? end : end + 1;
    while (overflows && end > begin && text_[end - 1] == u' ') --end;
    lines.push_back(measure(begin, end));
    begin = next;
  }
  return lines;
}

std::vector<QString> TextBlock::lines(qreal width) const {
  std::vector<QString> texts;
  for (const Line& line : wrap(width)) texts.push_back(text_.mid(line.begin, line.end - line.begin));
  return texts;
}

qreal TextBlock::heightFor(qreal width) const {
  qreal height = 0;
  for (const Line& line : wrap(width)) height += line.size * theme::lineHeight;
  return height;
}

// Text drawn smaller also gets a wider line to wrap in, so the wrapping is done anew at each step.
// In type 26 a box 60 high has room for 69.36; two lines need 70.72, and fit at 0.95 with 67.18.
qreal TextBlock::shrinkFor(QSizeF box) const {
  // The blank above the first line and below the last may stick out.
  const qreal room = box.height() + type_.size * (theme::lineHeight - 1);
  qreal shrink = 1;
  while (shrink > leastShrink && heightFor(box.width() / shrink) * shrink > room) shrink -= shrinkStep;
  return shrink;
}

qreal TextBlock::drawnSize(QSizeF box) const {
  int least = 0;
  for (const Character& character : characters_) {
    if (character.width > 0 && !text_[&character - characters_.data()].isSpace()) {
      least = least == 0 ? character.size : std::min(least, character.size);
    }
  }
  return least * shrinkFor(box);
}

void TextBlock::draw(QPainter& painter, const QRectF& box, const Control& owner) const {
  const qreal room = box.height() + type_.size * (theme::lineHeight - 1);
  const qreal shrink = shrinkFor(box.size());
  const QSizeF size = box.size() / shrink;

  painter.save();
  painter.translate(box.topLeft());
  painter.scale(shrink, shrink);
  // In the scaled coordinates, to skip lines out of sight. The painter needs a clip set, as Qt
  // returns an empty rectangle without one.
  const QRectF onScreen = painter.clipBoundingRect();
  const qreal height = heightFor(size.width());
  // Text too tall even at the smallest scale starts at the top, so that its beginning is what
  // shows. Otherwise `top` may be slightly negative, by the blank that may stick out.
  qreal top = height * shrink > room ? 0 : (size.height() - height) / 2;
  for (const Line& line : wrap(size.width())) {
    const qreal bottom = top + line.size * theme::lineHeight;
    if (bottom > onScreen.top() && top < onScreen.bottom()) {
      const qreal spare = size.width() - line.width;
      const qreal left = type_.align == Align::centre ? spare / 2 : type_.align == Align::right ? spare : 0;
      drawLine(painter, line, {left, (top + bottom) / 2 + line.size * baselineDrop}, owner);
    }
    top = bottom;
  }
  painter.restore();
}

void TextBlock::drawLine(QPainter& painter, const Line& line, QPointF baseline, const Control& owner) const {
  for (qsizetype begin = line.begin, end = begin; begin < line.end; begin = end) {
    const Character& first = at(begin);
    // A run shares one font and pen. Both halves of a surrogate pair carry the same values, so a
    // run does not part them.
    while (end < line.end && at(end).ink == first.ink && at(end).size == first.size && at(end).emoji == first.emoji) {
      ++end;
    }
    painter.setFont(first.emoji ? theme::emojiFont(first.size) : theme::font(first.size, type_.bold, type_.face));
    painter.setPen(theme::inkOf(owner, first.ink));
    painter.drawText(baseline, text_.mid(begin, end - begin));
    // Moves on by the remembered widths, the same that the wrapping used, so that runs stand where
    // the layout put them.
    baseline.rx() += measure(begin, end).width;
  }
}

}  // namespace kelvoran
