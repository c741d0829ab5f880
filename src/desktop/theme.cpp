/*
 * Works out the look of a control from its kind, look, scheme and place in the tree: its surface,
 * padding, type, inks and focus ring. Nothing is stored; each answer is computed from the control
 * when asked. Whether a text needs light or dark ink depends on the surface under it, so `inkOf`
 * asks `isOnDark`, which takes the control's own surface or else climbs through its parents. The
 * fonts made at the end are the ones that `TextBlock` both measures and draws with.
 */
#include "desktop/theme.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvoran::theme {
namespace {

// Shifts bind tighter than `&`: 0x5330b0 gives 0x53, 0x30 and 0xb0. Opacity goes in `alpha`, not
// in the top bits of `hex`.
constexpr QColor rgb(int hex, int alpha = 0xff) { return {hex >> 16, hex >> 8 & 0xff, hex & 0xff, alpha}; }

// One ink in two versions, chosen by the surface that the text lies on and not by the control's
// scheme.
struct Shades {
  QColor onLight;
  QColor onDark;
};

/// In the order of `Ink`.
constexpr std::array<Shades, 8> inks{{
    {rgb(0x281e45), rgb(0xf5f0ff)},
    {rgb(0x1a4fd0), rgb(0x93c9ff)},
    {rgb(0xbd1735), rgb(0xff9aa5)},
    {rgb(0x0f7138), rgb(0x90e8ab)},
    {rgb(0x6c6584), rgb(0xb9aed6)},
    {rgb(0x8a6500), rgb(0xffe38f)},
    {rgb(0xb34c00), rgb(0xffbb80)},
    {rgb(0x6436cf), rgb(0xd2bcff)},
}};
// Replaces the automatic ink on banners, titles, headings and help buttons.
constexpr Shades headline{rgb(0x5330b0), rgb(0xffdf9e)};
constexpr Shades secondary{rgb(0x5d5479), rgb(0xcbc0e8)};

/// In the order of `Scheme`.
constexpr std::array<QColor, 7> schemes{
    rgb(0xfbf9ff), rgb(0xf9adb2), rgb(0xa9e6b4), rgb(0xfdf0b0), rgb(0xbfbdc9), rgb(0xd2d0dc, 0xa0), rgb(0xa6dcfa),
};

// The scheme's value is the index, so a new scheme needs its colour at the same place in the
// table; `at` throws for one that has none.
QColor colourOf(Scheme scheme) { return schemes.at(static_cast<std::size_t>(scheme)); }

Surface flat(const QColor& colour, const QColor& edge, qreal radius, bool dark = false) {
  return {.top = colour, .bottom = colour, .edge = edge, .radius = radius, .dark = dark};
}

// Keeps the default radius of 14; the bottom is slightly darker than the top, and the lip gives
// the depth that `flat` lacks.
Surface raised(const QColor& colour, bool dark = false) {
  return {.top = colour, .bottom = colour.darker(104), .edge = rgb(0x3a2670, 0x30), .lip = 4, .dark = dark};
}

// What lies beneath the control, leaving out its own surface. A control without a parent counts as
// lying on dark, which also ends the climb through `isOnDark`.
bool liesOnDark(const Control& control) { return !control.parent() || isOnDark(*control.parent()); }

/// The same on a dark surface and a light one. A scheme only rings it, so that it still looks like every other.
Surface helpSurface(Scheme scheme) {
  Surface surface = raised(rgb(0xe4dafe));
  if (scheme != Scheme::white) surface.edge = colourOf(scheme).darker(150);
  return surface;
}

/// A scheme other than white tells the player something, so it goes before the look.
Surface buttonSurface(const Control& button) {
  const Look look = button.layout().look;
  if (look == Look::help) return helpSurface(button.scheme());
  // Settled before the scheme is looked at, so a tab that is on looks the same in every scheme.
  if (look == Look::tab && button.isOn()) return raised(rgb(0xffdf9e));
  if (button.scheme() == Scheme::faded) return flat(colourOf(Scheme::faded), Qt::transparent, 14);
  if (button.scheme() != Scheme::white) return raised(colourOf(button.scheme()));
  // Reached with the white scheme alone; a primary button in another scheme has already become a
  // light raised one, and `inkOf` makes the same distinction.
  if (look == Look::primary) {
    Surface surface = raised(accent, true);
    surface.hover = hoverVeilOnAccent;
    return surface;
  }
  if (look != Look::quiet && look != Look::tab) return raised(colourOf(Scheme::white));
  // A closed tab looks as a quiet button does on the backdrop, but is opaque, so that the flash of a level-up behind
  // the tab bar glows around its buttons and never under their light text.
  if (look == Look::tab && liesOnDark(button)) return flat(rgb(0x413465), rgb(0xcdb8ff, 0x38), 14, true);
  // A translucent veil is as dark as what shows through it, so `dark` follows the surface beneath
  // and the label's ink stays readable.
  return liesOnDark(button) ? flat(rgb(0xcdb8ff, 0x2c), rgb(0xcdb8ff, 0x38), 14, true)
                            : flat(rgb(0x7c55e6, 0x20), rgb(0x7c55e6, 0x38), 14);
}

// The fallback for looks that bring no surface of their own, so a dropdown with the look of a card
// is drawn as a card.
std::optional<Surface> surfaceOfKind(const Control& control) {
  switch (control.kind()) {
    case Kind::button:
    case Kind::dropdown: return buttonSurface(control);
    case Kind::input: return flat(rgb(0xffffff), rgb(0xb3a3dd), 12);
    case Kind::bar: return flat(rgb(0xe3dcf3), rgb(0x3a2670, 0x30), 10);
    default: return std::nullopt;
  }
}

QMarginsF margins(qreal across, qreal down) { return {across, down, across, down}; }

QMarginsF usualPadding(const Control& control) {
  const Layout& layout = control.layout();
  // A width of 0 does not count as narrow. Narrow buttons give up padding at the sides to leave
  // room for their label.
  const bool narrow = layout.width > 0 && layout.width < 2 * touchSize;
  switch (control.kind()) {
    case Kind::button: return margins(narrow ? 4 : layout.look == Look::tab ? 6 : 16, 8);
    case Kind::dropdown:
    case Kind::input: return margins(16, 12);
    case Kind::bar: return margins(10, 2);
    default: break;
  }
  switch (layout.look) {
    case Look::card:
    case Look::sheet:
    case Look::plaque: return margins(16, 16);
    case Look::glass: return margins(12, 8);
    case Look::heading:
      // A heading inside a list is set off from the rows above it; elsewhere it takes no room of
      // its own.
      return control.parent() && control.parent()->kind() == Kind::list ? QMarginsF(4, 10, 4, 0) : QMarginsF();
    case Look::notice: return margins(24, 14);
    case Look::bubble: return margins(18, 12);
    default: return {};
  }
}

Type usualType(const Control& control) {
  // A button with children is laid out from the left, as its content is more than a single label.
  const bool centred = control.kind() == Kind::bar || (control.kind() == Kind::button && control.children().empty());
  const Align align = centred ? Align::centre : Align::left;
  switch (control.layout().look) {
    case Look::banner: return {.size = 72, .bold = true, .align = Align::centre};
    case Look::title: return {.size = 32, .bold = true, .align = Align::centre};
    case Look::heading: return {.size = 27, .bold = true, .align = align};
    case Look::caption: return {.size = 22, .align = align};
    case Look::notice: return {.bold = true, .align = Align::centre};
    case Look::bubble: return {.size = 23, .align = align};
    case Look::primary: return {.size = 28, .bold = true, .align = align};
    case Look::tab:
    case Look::help: return {.bold = true, .align = Align::centre};
    default:
      return {.size = control.kind() == Kind::bar || control.kind() == Kind::marquee ? 22 : bodySize, .align = align};
  }
}

/// How bright a colour looks, from 0 (black) to 1 (white).
double luminance(const QColor& colour) {
  // The sRGB curve is undone first, as the weights below hold for linear light.
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// How far apart two colours stand to the eye, from 1 (alike) to 21 (black on white).
double contrast(const QColor& one, const QColor& other) {
  const double first = luminance(one);
  const double second = luminance(other);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// `behind` is taken as opaque, and so is the result. Red 124 at alpha 32 over 241 gives about 226.
QColor over(const QColor& colour, const QColor& behind) {
  const qreal alpha = colour.alphaF();
  return QColor::fromRgbF(static_cast<float>(colour.redF() * alpha + behind.redF() * (1 - alpha)),
                          static_cast<float>(colour.greenF() * alpha + behind.greenF() * (1 - alpha)),
                          static_cast<float>(colour.blueF() * alpha + behind.blueF() * (1 - alpha)));
}

// The deep shade wins a tie.
QColor standingOutOn(const QColor& colour) {
  return contrast(focusRingDeep, colour) >= contrast(focusRingLight, colour) ? focusRingDeep : focusRingLight;
}

}  // namespace

Ring ringOf(const Control& control) {
  // A dark surface as a dialog's or the backdrop's, a light one as a card's.
  const QColor behind = liesOnDark(control) ? rgb(0x2e2259) : rgb(0xf1ecfb);
  const std::optional<Surface> surface = surfaceOf(control);
  // The contrast formula ignores alpha, so a translucent face is first blended with what is behind
  // it. A control with no surface gets both lines in the same colour.
  const QColor face = surface ? over(surface->top, behind) : behind;
  return {.inner = standingOutOn(face), .outer = standingOutOn(behind)};
}

std::optional<Surface> surfaceOf(const Control& control) {
  const Look look = control.layout().look;
  if (look == Look::invisible) return std::nullopt;
  // Bubbles and notices keep the surface of their look even when they can be pressed; other
  // buttons leave it to `buttonSurface`.
  if (control.kind() == Kind::button && look != Look::bubble && look != Look::notice) return buttonSurface(control);
  // An image's scheme does not colour the card behind it.
  const bool tinted = control.scheme() != Scheme::white && control.kind() != Kind::image;
  switch (look) {
    case Look::card: return flat(tinted ? colourOf(control.scheme()) : rgb(0xf1ecfb), rgb(0x3a2670, 0x24), 18);
    case Look::glass: return flat(rgb(0xf3eaff, 0xdc), rgb(0xffffff, 0x60), 12);
    case Look::sheet:
    case Look::plaque:
      return Surface{
          .top = rgb(0x40307a), .bottom = rgb(0x2e2259), .edge = rgb(0x8a72d0), .radius = sheetRadius, .dark = true};
    case Look::backdrop: return flat(rgb(0x241845), Qt::transparent, 0, true);
    case Look::scrim: return flat(rgb(0x0e0a1d, 0x9c), Qt::transparent, 0, true);
    case Look::notice:
      return Surface{.top = rgb(0xfff2c6), .bottom = rgb(0xffdf9e), .edge = rgb(0xd9a441), .radius = 20};
    case Look::bubble: return flat(rgb(0xffffff), rgb(0x9d86dd), 22);
    default: return surfaceOfKind(control);
  }
}

bool isOnDark(const Control& control) {
  const auto surface = surfaceOf(control);
  // A control's own surface decides, and one without a surface passes the question to its parent.
  return surface ? surface->dark : liesOnDark(control);
}

QMarginsF paddingOf(const Control& control) {
  const auto& padding = control.layout().padding;
  // Tests whether a padding is set, not its value, so a padding of 0 is honoured.
  return padding ? margins(*padding, *padding) : usualPadding(control);
}

Type typeOf(const Control& control, bool wide) {
  Type type = usualType(control);
  if (control.layout().fontSize > 0) type.size = control.layout().fontSize;
  // Comes after the control's own font size, so that the floor holds for it too: a caption of 22,
  // or a text set to 20, becomes 24.
  if (wide) type.size = std::max(type.size, wideLeastSize);
  if (control.layout().align != Align::automatic) type.align = control.layout().align;
  type.face = control.layout().face;
  return type;
}

QColor inkOf(const Control& control, Ink ink) {
  Shades shades = inks.at(static_cast<std::size_t>(ink));
  // An ink named by the caller skips all these replacements and is merely fitted to the surface.
  // Buttons keep their plain ink even with the look of a heading or caption.
  if (ink == Ink::automatic && control.kind() != Kind::button) {
    const Look look = control.layout().look;
    if (look == Look::banner || look == Look::title || look == Look::heading) shades = headline;
    if (look == Look::caption) shades = secondary;
  }
  if (ink == Ink::automatic && control.layout().look == Look::help) shades = headline;
  // Only white holds 4.5:1 on the accent, which is a light violet.
  const bool accented =
      control.kind() == Kind::button && control.layout().look == Look::primary && control.scheme() == Scheme::white;
  if (ink == Ink::automatic && accented) return onAccent;
  return isOnDark(control) ? shades.onDark : shades.onLight;
}

Surface well(bool onDark) {
  return onDark ? flat(rgb(0x140e2b, 0x80), rgb(0xa893e0), 9) : flat(rgb(0xffffff), rgb(0x9d8bcf), 9);
}

Surface lit() { return flat(accent.lighter(110), accent.lighter(130), 9); }

// Half of `markSize` as the radius, 18 of 36, rounds a square of that size into a circle.
Surface knob() { return flat(onAccent, accent, markSize / 2); }

Surface barFill(Scheme scheme) {
  // The white scheme stands for no particular meaning, and a nearly white fill would hardly show
  // on the pale bar.
  const QColor colour = scheme == Scheme::white ? rgb(0xbba2fa) : colourOf(scheme);
  return {.top = colour, .bottom = colour.darker(112), .radius = 10};
}

// Blue is lowered least, which keeps the shade violet: the accent 124, 85, 230 becomes 99, 65,
// 200. The result is opaque whatever the alpha of `colour`.
QColor shadeOf(const QColor& colour) {
  return {colour.red() * 80 / 100, colour.green() * 77 / 100, colour.blue() * 87 / 100};
}

// Pure white leaves a picture as it is when multiplied; the table's white is slightly violet and
// would tint it.
QColor tintOf(Scheme scheme) { return scheme == Scheme::white ? QColor(Qt::white) : colourOf(scheme); }

// `TextBlock` measures characters with this font at size 100 and draws at other sizes, so a
// setting that makes widths scale unevenly would shift its lines.
QFont font(int size, bool bold, Face face) {
  // The usual face is the game's own, cut down from the system's, which draws whatever it lacks; the heavy face is
  // the heaviest cut of the system's, and the playful face its serif one.
  QFont font(face == Face::playful ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("Noto Sans CJK SC"));
  if (face == Face::usual) font.setFamilies({QStringLiteral("Kelvoran Sans"), QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(size);
  // The heavy face has one weight and ignores `bold`.
  font.setWeight(face == Face::heavy ? QFont::Black : bold ? QFont::Bold : QFont::Normal);
  // Without hinting and kerning a text is as wide as the sum of its characters, at every scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

// `TextBlock` does not measure this font but allows a fixed width for each emoji, so another font
// here may need another `emojiWidth`.
QFont emojiFont(int size) {
  QFont font(QStringLiteral("Noto Color Emoji"));
  font.setPixelSize(size);
  return font;
}

}  // namespace kelvoran::theme
