/*
 * Computes a 32-bit hash with multiplier 31 over big-endian words. Large inputs are sampled
 * instead of read in full, which bounds the work. The sums are unsigned, so overflow wraps, and
 * only the result is made signed.
 */
#include "base/FileHash.h"

#include <algorithm>

namespace vyx {
namespace {

constexpr std::size_t WORD_SIZE = 4;
constexpr std::size_t MAX_WHOLE_SIZE = 51200;
constexpr std::int32_t SAMPLE_COUNT = 4000;
constexpr std::uint32_t MULTIPLIER = 31;

/// Bytes past the end read as zero.
std::uint32_t wordAt(ByteView bytes, std::size_t offset) {
  if (offset + WORD_SIZE <= bytes.size()) {
    const std::uint8_t* word = &bytes[offset];
    return std::uint32_t{word[0]} << 24 | word[1] << 16 | word[2] << 8 | word[3];
  }
  std::uint32_t word = 0;
  // A tail of AB CD reads as ABCD0000.
  for (std::size_t i = offset; i < offset + WORD_SIZE; ++i) word = word << 8 | (i < bytes.size() ? bytes[i] : 0);
  return word;
}

}  // namespace

std::int32_t hashValueExt(ByteView bytes) {
  if (bytes.size() > MAX_WHOLE_SIZE) return samplingHash(bytes, SAMPLE_COUNT);
  std::uint32_t hash = 0;
  for (std::size_t offset = 0; offset < bytes.size(); offset += WORD_SIZE)
    hash = hash * MULTIPLIER + wordAt(bytes, offset);
  return static_cast<std::int32_t>(hash);
}

std::int32_t samplingHash(ByteView bytes, std::int32_t sampleCount) {
  std::uint32_t hash = 0;
  if (bytes.size() >= WORD_SIZE) {
    // 100,000 bytes with 4,000 samples give 3,999 words at a stride of 24: 100000 / 3999 is 25,
    // rounded down to whole words. Inputs of 4 to 7 bytes give 0 words, hence the guard against
    // dividing by zero.
    const std::size_t words = sampleCount < 1 ? 1 : std::min<std::size_t>(sampleCount, bytes.size() / WORD_SIZE) - 1;
    const std::size_t stride = words == 0 ? 0 : bytes.size() / words / WORD_SIZE * WORD_SIZE;
    for (std::size_t i = 0; i < words; ++i) hash = hash * MULTIPLIER + wordAt(bytes, i * stride);
  }
  for (const std::uint8_t byte : bytes.last(std::min(bytes.size(), WORD_SIZE))) hash = hash * MULTIPLIER + byte;
  return static_cast<std::int32_t>(hash);
}

}  // namespace vyx
