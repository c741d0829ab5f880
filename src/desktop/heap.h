#pragma once

#include <QtGlobal>

namespace kelvoran {

/// How the game uses the heap, with the figures side by side.
namespace heap {

/// On every frame Qt's renderer asks for a few hundred kilobytes to clip with, and the heap keeps them for the next;
/// what is larger, as the clip of a whole window drawn anew, is given back as soon as it goes, and so is what the heap
/// holds free beyond as much again.
inline constexpr int keptBytes = 1'024 * 1'024;
/// From this size on, a sprite's pixels are a mapping of their own, given back as soon as they go (`Compositor`).
/// Sprites are large images that come and go: on the heap the larger would be taken in among the small, and leave
/// holes when they go.
inline constexpr qsizetype smallestMapped = 128 * 1'024;

}  // namespace heap

/// Sets the heap up as above, with one heap for every thread, so that what a thread leaves free (the title painted
/// ahead) is used again. Call it first in `main`, before any thread starts.
void tuneHeap();

}  // namespace kelvoran
