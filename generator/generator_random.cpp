/*
 * Turns a 64-bit seed into repeatable draws, with Between resting on Below.
 */
#include "generator/generator_random.h"

namespace tesk {
namespace {

uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

GeneratorRandom::GeneratorRandom(uint64_t seed) {
  // Both halves seed the engine; passed directly, the seed would lose its upper 32 bits.
  std::seed_seq words{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  engine_.seed(words);
}

uint32_t GeneratorRandom::Below(uint32_t bound) {
  // Words below the threshold would make the low numbers likelier: draw again.
  const uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const uint32_t word = static_cast<uint32_t>(engine_());
    // For a bound of 100 the threshold is 96, which leaves a count of words divisible by 100.
    if (word >= threshold) return word % bound;
  }
}

int32_t GeneratorRandom::Between(int32_t least, int32_t greatest) {
  const auto span = static_cast<uint32_t>(greatest - least) + 1u;
  return least + static_cast<int32_t>(Below(span));
}

uint64_t CandidateSeed(uint64_t seed, uint32_t index) {
  // The + 1 makes candidate 0 step away from the bare seed too.
  return Mix(seed + 0x9E3779B97F4A7C15ull * (uint64_t{index} + 1));
}

}  // namespace tesk
