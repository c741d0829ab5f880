/*
 * Limits glibc to one arena and fixed thresholds, ending their dynamic adjustment.
 */
#include "desktop/heap.h"

#include <malloc.h>

namespace kelvoran {

void tuneHeap() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, heap::keptBytes);
  mallopt(M_TRIM_THRESHOLD, heap::keptBytes);
}

}  // namespace kelvoran
