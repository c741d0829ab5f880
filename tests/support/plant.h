#pragma once

#include <fstream>
#include <string_view>

#include "platform/files.h"

namespace kelvoran {

/// Puts a file where a test wants one, as anyone but the game might: a plain write, which follows a link.
inline void plant(const Path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kelvoran
