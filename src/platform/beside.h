#pragma once

#include <future>
#include <memory>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/device.h"
#include "platform/text.h"

namespace kelvoran {

/// Runs the work on a thread of its own, and where the system makes none (its limit on threads or on memory reached)
/// here and now, which the log tells: a slow disk then holds the frame, but nothing is lost. `what` names the work.
template <class Work>
std::future<std::invoke_result_t<Work&>> beside(Work&& work, Device& device, std::string_view what) {
  using Result = std::invoke_result_t<Work&>;
  // Shared, so that the work is still whole where the thread could not be made.
  auto shared = std::make_shared<std::decay_t<Work>>(std::forward<Work>(work));
  try {
    return std::async(std::launch::async, [shared] { return (*shared)(); });
  } catch (const std::system_error& failure) {
    device.warn(cat(what, "：系统不让游戏再开一个线程（", failure.what(), "），就在这里做完。\n", what,
                    ": the system gives the game no other thread, so it is done on this one."));
    std::packaged_task<Result()> here([shared] { return (*shared)(); });
    std::future<Result> done = here.get_future();
    here();
    return done;
  }
}

}  // namespace kelvoran
