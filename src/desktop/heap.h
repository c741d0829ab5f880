#pragma once

#include <QtGlobal>

namespace kelvoran {

/// How the game uses the heap, with the figures side by side.
namespace heap {

/// On every frame Qt's renderer asks for a few hundred kilobytes to clip with, and the heap keeps them for the next;
/// what is larger, as the clip of a whole window drawn anew, is given back as soon as it goes, and so is what the heap
/// holds free beyond as much again.
inline constexpr int keptBytes = 1'024 * 1'024;
/// From this size on, a sprite's pixels are a mapping of their own, given back as soon as they go (`spriteImage`).
/// Sprites are large images that come and go: on the heap the larger would be taken in among the small, and leave
/// holes when they go.
inline constexpr qsizetype smallestMapped = 128 * 1'024;

}  // namespace heap

/// Sets the heap up as above, with one heap that all threads share, so that what one of them leaves free (the title
/// painted ahead) is used again by the others. Call it first in `main`: a thread that has taken a heap of its own
/// before keeps it.
void tuneHeap();

}  // namespace kelvoran
