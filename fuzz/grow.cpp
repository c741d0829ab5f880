// The mutations of the targets that read a record. Now and then a stretch of the input is repeated, up to the largest
// size allowed, so that inputs reach the sizes at which a reader that is slower than linear, or that keeps too much,
// shows it; otherwise libFuzzer mutates as it would.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  constexpr unsigned oneIn = 8;
  constexpr std::size_t longestStretch = 64;
  if (size == 0 || random() % oneIn != 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::size_t start = random() % size;
  std::size_t length = 1 + (random() % std::min(size - start, longestStretch));
  // Half the time the stretch is one element of a list, up to its comma, so that the grown input still reads.
  const auto* comma = static_cast<const std::uint8_t*>(std::memchr(data + start, ',', size - start));
  if (comma != nullptr && random() % 2 == 0) {
    const std::size_t end = comma - data + 1;
    start = end - 1;
    while (start > 0 && data[start - 1] != ',' && data[start - 1] != '[') --start;
    length = end - start;
  }
  const std::size_t room = (maxSize - size) / length;
  if (room == 0) return LLVMFuzzerMutate(data, size, maxSize);
  // As often a few copies as thousands or a million, so that most inputs stay small enough to be quick.
  const std::size_t scale = std::size_t{1} << (random() % std::bit_width(room));
  const std::size_t copies = std::min(room, scale + (random() % scale));
  const std::size_t end = start + length;
  std::memmove(data + end + (copies * length), data + end, size - end);
  for (std::size_t copy = 1; copy <= copies; ++copy) std::memcpy(data + start + (copy * length), data + start, length);
  return size + (copies * length);
}
