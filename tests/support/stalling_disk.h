#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/files.h"

namespace kelvoran {

/// Real files on a disk that takes three seconds to flush a folder, as a stalled network home does.
struct StallingDisk final : DiskFiles {
  using DiskFiles::DiskFiles;

  static constexpr std::chrono::seconds stall{3};

  void create(const Path& file, std::string_view bytes) override {
    ++written;
    if (const int error = failure.load(); error != 0) throw std::system_error(error, std::generic_category());
    DiskFiles::create(file, bytes);
  }
  void flushFolder(const Path& folder) override {
    std::this_thread::sleep_for(stall);
    if (const int error = flushFailure.load(); error != 0) throw std::system_error(error, std::generic_category());
    DiskFiles::flushFolder(folder);
    ++flushed;
  }

  std::atomic<int> written = 0;
  std::atomic<int> flushed = 0;
  /// Where set, every file fails to be made, or every flush fails once it has stalled, with this error.
  std::atomic<int> failure = 0;
  std::atomic<int> flushFailure = 0;
};

}  // namespace kelvoran
