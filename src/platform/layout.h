#pragma once

#include <cstdint>
#include <optional>

namespace kelvoran {

/// A tall canvas is this many units wide, whatever the window. A wide one is as wide as the window allows.
inline constexpr int canvasWidth = 720;

/// The least side of anything that takes a tap.
inline constexpr int touchSize = 64;

/// What a control is for. The theme turns that into colours, frames and type sizes.
enum class Look : std::uint8_t {
  plain,      ///< no surface of its own; text is dark on a light surface and light on a dark one
  card,       ///< a light surface
  glass,      ///< a translucent light surface, through which pictures behind it show
  sheet,      ///< the dark frame of a dialog
  plaque,     ///< a dark ground that holds light text over a picture; no dialog
  backdrop,   ///< the opaque background of a whole screen
  scrim,      ///< dims what lies behind it
  notice,     ///< a short, bright message
  bubble,     ///< speech
  banner,     ///< the largest text
  title,      ///< the name of a dialog
  heading,    ///< the name of a section
  caption,    ///< small, secondary text
  primary,    ///< the button that confirms
  quiet,      ///< a button that closes, cancels or explains
  help,       ///< the square "?" that opens a topic, alike wherever it stands
  tab,        ///< a button of a tab bar, lit while `isOn`
  invisible,  ///< takes taps and draws nothing
};

enum class Align : std::uint8_t { automatic, left, centre, right };

/// The typeface of a text: the theme's, or one of the two that the scene names for the names of opponents.
enum class Face : std::uint8_t { usual, heavy, playful };

/// Where a part of the whole screen stands in a wide window, which lays such parts out in columns side by side. A tall
/// window keeps the tree's own arrangement.
enum class Column : std::uint8_t {
  automatic,  ///< where the tree puts it
  first,      ///< the ticker, the resource rows and the meadow
  second,     ///< the tab bar and the open tab, and the dialogs over them
  third,      ///< the help panel, docked
  whole,      ///< over every column
};

/// A place in a stack, as shares of the room left over: 0 is flush with the left or top, 1 with the right or bottom.
struct Place {
  float x = 0;
  float y = 0;

  bool operator==(const Place&) const = default;
};

/// Layout hints, in canvas units.
///
/// In a panel, a list or a grid cell a child is as wide as there is room (centred, if it has a `width`) and as high as
/// it needs. In a row it is as wide as it needs. In a stack it fills the stack, unless it has a `place`: then it is as
/// large as it needs, and no larger than the stack. Text wraps, and hidden children take no room.
struct Layout {
  int width = 0;    ///< 0: see above
  int height = 0;   ///< 0: see above
  int stretch = 0;  ///< its share of the room left over in a row (across) or a panel (down)
  int columns = 1;  ///< of a grid
  int lines = 1;    ///< of an input
  int fontSize = 0;
  std::optional<int> padding;  ///< none: what its look calls for
  std::optional<int> spacing;  ///< none: the theme's
  std::optional<Place> place;
  /// In a stack: it keeps to the room below its siblings' panels, and is drawn only where that room is at least this
  /// high. None: it takes the stack's room as the others do.
  std::optional<int> leftover;
  /// Its height in a wide window, in place of `height`. None: `height` holds there too.
  std::optional<int> wideHeight;
  /// Its width in a wide window, in place of `width`, where its larger text needs more. None: `width` holds there too.
  std::optional<int> wideWidth;
  /// Of a grid in a wide window, in place of `columns`, where its larger text would not keep to a line in as many.
  std::optional<int> wideColumns;
  Align align = Align::automatic;
  Column column = Column::automatic;
  Face face = Face::usual;
  Look look = Look::plain;
  bool mirrored = false;  ///< of an image
  /// Of what keeps to the leftover room: while any of it shows, the panels scroll to leave it the room that it needs.
  /// What holds only bubbles keeps the room for one whether it shows or not.
  bool claims = false;
  /// It is drawn in front of everything, wherever its place in the tree lays it out.
  bool inFront = false;
  /// In a wide window it fills the room that it stands in, whatever its size, place and width say.
  bool docks = false;
  /// In a stack: it stands in the room that its siblings leave, as near its place as that room allows.
  bool keepsClear = false;
  /// Of a grid in a wide window: as many columns as its widest child fits in at its natural width, up to `columns`.
  bool fits = false;

  bool operator==(const Layout&) const = default;
};

}  // namespace kelvoran
