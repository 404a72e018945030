#pragma once
// What the map generator is asked for: the players, the size, the mirror
// mode, the seed, the densities of hills, resources and trees and the number
// of candidates it chooses from; the ranges each takes and the refusal of a
// combination it cannot make exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terrain/mirror.h"

namespace tesk {

struct GeneratorRange {
  uint32_t least;
  uint32_t greatest;
  uint32_t standard;  // the default
};

inline constexpr GeneratorRange kPlayersRange{2, 8, 4};
inline constexpr GeneratorRange kSideRange{64, 254, 128};  // even sides only
inline constexpr GeneratorRange kHillsRange{0, 100, 40};
inline constexpr GeneratorRange kResourcesRange{0, 100, 50};
inline constexpr GeneratorRange kTreesRange{1, 100, 30};
inline constexpr GeneratorRange kCandidatesRange{1, 64, 16};

struct GeneratorOptions {
  uint32_t players = kPlayersRange.standard;
  uint32_t width = kSideRange.standard;
  uint32_t height = kSideRange.standard;
  MirrorMode mode = MirrorMode::kLeftRight;
  uint64_t seed = 0;
  uint32_t hills = kHillsRange.standard;
  uint32_t resources = kResourcesRange.standard;
  uint32_t trees = kTreesRange.standard;
  uint32_t candidates = kCandidatesRange.standard;
  bool operator==(const GeneratorOptions&) const = default;
};

// Whether a side can be generated: even, within kSideRange.
bool IsGeneratorSide(uint32_t side);

// The mode names the command line and the settings use: "none",
// "left-right", "top-bottom", "both", "point".
std::string_view MirrorModeKey(MirrorMode mode);
std::optional<MirrorMode> MirrorModeFromKey(std::string_view key);

// How many starts a mode places for each one chosen: 1, 2, or 4 for Both.
uint32_t MirrorImageCount(MirrorMode mode);

// Why the mode cannot be generated for the players at the size ("both needs
// the players a multiple of 4", "left-right is not exact at this size: width
// 126 is not a multiple of 4"); empty when it can.
std::string ModeRefusal(MirrorMode mode, uint32_t players, MapExtent extent);
// The modes that can, in the order of MirrorMode.
std::vector<MirrorMode> ModesThatFit(uint32_t players, MapExtent extent);

// What is wrong with the options, naming the modes that would work when the
// mode is what does not fit; empty when the generator can make them.
std::string OptionsRefusal(const GeneratorOptions& options);

}  // namespace tesk
