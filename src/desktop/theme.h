#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <optional>

#include "platform/control.h"
#include "platform/markup.h"

/// Every colour, type size and measure of the window. Lengths are in canvas units.
namespace kelvoran::theme {

inline constexpr QColor night{0x17, 0x11, 0x2b};  ///< around the canvas
inline constexpr QColor accent{0x7c, 0x55, 0xe6};
inline constexpr QColor onAccent{0xff, 0xff, 0xff};
inline constexpr QColor hoverVeil{0xff, 0xff, 0xff, 0x30};
/// A pointer over a white label on the accent darkens the ground, as lightening it would take the label under 4.5:1.
inline constexpr QColor hoverVeilOnAccent{0x2a, 0x18, 0x5c, 0x20};
inline constexpr QColor pressVeil{0x2a, 0x18, 0x5c, 0x38};
inline constexpr QColor shadowVeil{0x0e, 0x0a, 0x1d, 0x12};
inline constexpr QColor scrollThumb{0xb4, 0xa2, 0xe6, 0xb0};

inline constexpr int bodySize = 26;
inline constexpr qreal lineHeight = 1.36;  ///< in type sizes
inline constexpr qreal spacing = 8;
inline constexpr qreal markSize = 36;  ///< a toggle's box, a slider's knob, a dropdown's arrow
inline constexpr qreal markGap = 12;
inline constexpr qreal trackHeight = 10;
inline constexpr qreal barHeight = 36;
inline constexpr qreal fieldWidth = 220;  ///< of an input, slider or bar that is given none
inline constexpr qreal sheetRadius = 24;
inline constexpr qreal shadowReach = 32;  ///< around a sheet that floats
inline constexpr qreal scrollThumbWidth = 4;
/// How far in from each end a running text fades.
inline constexpr qreal marqueeFade = 40;
/// The ring around what has the keyboard's focus, drawn this far outside it, in two lines: the inner one against the
/// control's face and the outer one against the surface that it lies on, each in whichever of a deep shade of the
/// accent and white stands out more there, so that it shows on every face and every surface.
inline constexpr qreal focusRingReach = 6;
inline constexpr qreal focusRingWidth = 4;  ///< of the outer line; the inner one takes the rest
inline constexpr QColor focusRingDeep{0x3f, 0x22, 0x93};
inline constexpr QColor focusRingLight{0xff, 0xff, 0xff};

struct Surface {
  QColor top;
  QColor bottom;
  QColor edge = Qt::transparent;
  qreal radius = 14;
  qreal lip = 0;  ///< the shaded lower rim that makes a button stand out
  bool dark = false;
  QColor hover = hoverVeil;  ///< laid over it while the pointer is on it
};

struct Type {
  int size = bodySize;
  bool bold = false;
  Align align = Align::left;
  Face face = Face::usual;

  bool operator==(const Type&) const = default;
};

struct Ring {
  QColor inner;
  QColor outer;
};

/// None for a control that lets what lies beneath it show.
std::optional<Surface> surfaceOf(const Control& control);
/// Whether a control's own text lies on a dark surface.
bool isOnDark(const Control& control);
/// The colours of the focus ring around the control.
Ring ringOf(const Control& control);
QMarginsF paddingOf(const Control& control);
/// In an arrangement of columns no text is smaller than this: the window is scaled so that it is 16 px or more.
inline constexpr int wideLeastSize = 24;
Type typeOf(const Control& control, bool wide = false);
QColor inkOf(const Control& control, Ink ink = Ink::automatic);

/// The groove of a slider, or an empty box.
Surface well(bool onDark);
/// A ticked box, or the filled part of a slider.
Surface lit();
Surface knob();
Surface barFill(Scheme scheme);
/// The lip of a surface of this colour.
QColor shadeOf(const QColor& colour);
/// What a picture is multiplied by.
QColor tintOf(Scheme scheme);

QFont font(int size, bool bold, Face face = Face::usual);
QFont emojiFont(int size);

}  // namespace kelvoran::theme
