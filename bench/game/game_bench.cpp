// The game's own costs on the late sample record: a plain frame, a production tick, the half-second refresh, a day
// away and the encoding of a save; and a launch on a save as crowded as the size cap lets it be, or over the cap. Run
// with bench/game.sh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "core/save/save_text.h"
#include "desktop/digest.h"
#include "drive/player.h"
#include "drive/records.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace kelvoran {
namespace {

/// The late realm, past the start panel, having run long enough to settle.
class LateRealm {
 public:
  LateRealm() {
    player.record() = lateRecord();
    player.record().TeachNum = 99;
    player.tap("buttonNewGame");
    player.wait(6);
  }

  Player player;
};

// Most frames gather time and nothing more; every sixtieth ticks and every thirtieth refreshes. The median frame is a
// plain one, and the frames up to the median are counted for what they allocate.
void PlainFrame(benchmark::State& state) {
  LateRealm realm;
  std::vector<std::pair<double, long>> frames;
  for (auto _ : state) {
    const long before = allocations.load();
    const auto start = std::chrono::steady_clock::now();
    realm.player.wait(1.0 / 60);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    frames.emplace_back(took.count(), allocations.load() - before);
  }
  std::ranges::sort(frames);
  const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
  long allocated = 0;
  for (auto frame = frames.begin(); frame != middle; ++frame) allocated += frame->second;
  state.counters["median_us"] = middle->first;
  state.counters["allocations_up_to_median"] = static_cast<double>(allocated);
}
BENCHMARK(PlainFrame)->Iterations(6000);

void Tick(benchmark::State& state) {
  LateRealm realm;
  for (auto _ : state) realm.player.tick();
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);

void Refresh(benchmark::State& state) {
  LateRealm realm;
  for (auto _ : state) realm.player.refresh();
}
BENCHMARK(Refresh)->Unit(benchmark::kMicrosecond);

void DayAway(benchmark::State& state) {
  LateRealm realm;
  const GameDate settled = realm.player.record();
  for (auto _ : state) {
    state.PauseTiming();
    realm.player.record() = settled;
    state.ResumeTiming();
    realm.player.away(24 * 3600);
  }
}
BENCHMARK(DayAway)->Unit(benchmark::kMillisecond);

void EncodeSave(benchmark::State& state) {
  LateRealm realm;
  for (auto _ : state) benchmark::DoNotOptimize(toSaveText(realm.player.record(), realm.player.device));
}
BENCHMARK(EncodeSave)->Unit(benchmark::kMicrosecond);

/// A record that a stranger made to keep the reader busy, `{"Exp":7,"a":[{},{},…]}`, signed, as large as the cap lets
/// a save be, or `over` the cap.
std::string crowdedSave(std::size_t over = 0) {
  // The check and the byte order mark take 40 bytes.
  const std::size_t bytes = largestFile - 40 + over;
  std::string body = R"({"Exp":7,"a":[)";
  while (body.size() + 5 < bytes) body += "{},";
  body += "{}]}";
  return cat(body, "Check", md5Hex(cat(body, "Kelvoran")));
}

/// A folder with `bytes` as its save.
void putSave(const Path& folder, std::string_view bytes) {
  std::filesystem::create_directories(folder / "Save");
  std::ofstream(folder / "Save/SaveDataV2.sav", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A launch on such a save just below the cap, and Continue: the players' wait, which the tests leave to this bench.
void CrowdedSaveLoad(benchmark::State& state) {
  const TemporaryFolder folder;
  putSave(folder.path(), crowdedSave());
  Player player({.dataFolder = folder.path()});
  for (auto _ : state) {
    player.relaunch(0);
    player.tap("buttonContinue");
  }
  if (player.record().Exp != 7) state.SkipWithError("the crowded save did not load");
}
BENCHMARK(CrowdedSaveLoad)->Unit(benchmark::kMillisecond);

/// A launch on a save of 10 MB, which is refused unread.
void OversizedSaveRefusal(benchmark::State& state) {
  const TemporaryFolder folder;
  putSave(folder.path(), crowdedSave(6 * 1024 * 1024));
  Player player({.dataFolder = folder.path()});
  for (auto _ : state) player.relaunch(0);
  if (player.sees("buttonContinue")) state.SkipWithError("the oversized save was loaded");
}
BENCHMARK(OversizedSaveRefusal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvoran

BENCHMARK_MAIN();
