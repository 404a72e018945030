#pragma once
// The generator's random numbers: the standard Mersenne twister, whose words
// are the same on every standard library, with its own mapping of the words
// onto ranges (the standard distributions differ between libraries), and the
// fixed mix that derives each candidate's seed from the one given.

#include <cstdint>
#include <random>

namespace tesk {

class GeneratorRandom {
 public:
  explicit GeneratorRandom(uint64_t seed);
  // A number from 0 to bound - 1 (bound at least 1), every one as likely.
  uint32_t Below(uint32_t bound);
  // A number from least to greatest, both included.
  int32_t Between(int32_t least, int32_t greatest);
  // True in percent of a hundred draws.
  bool Chance(uint32_t percent) { return Below(100) < percent; }

 private:
  std::mt19937 engine_;
};

// The seed of candidate `index` made from the given seed (a SplitMix64 step).
uint64_t CandidateSeed(uint64_t seed, uint32_t index);

}  // namespace tesk
