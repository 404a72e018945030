/*
 * Checks generator options and translates mirror modes to and from their names; a refusal is a
 * sentence, and an empty string means accepted. OptionsRefusal tests the number ranges, then the
 * sides, then the mode, and reports the first that fails. ModeRefusal alone decides whether a mode
 * fits, and ModesThatFit asks it about each mode, so the modes suggested in a refusal cannot
 * contradict it.
 */
#include "generator/generator_options.h"

#include <array>

namespace tesk {
namespace {

// Indexed by the value of MirrorMode in both directions, so the order must follow the enum. A mode
// added without a key here would get an empty name.
constexpr std::array<std::string_view, kMirrorModeCount> kModeKeys = {
    "none", "left-right", "top-bottom", "both", "point"};

std::string N(uint32_t n) {
  return std::to_string(n);
}

// Both ends of the range are accepted: 8 players pass, 9 give "--players takes 2 to 8; 9 is
// outside".
std::string RangeRefusal(std::string_view what, uint32_t value, GeneratorRange range) {
  if (value >= range.least && value <= range.greatest) return {};
  return std::string(what) + " takes " + N(range.least) + " to " + N(range.greatest) + "; " +
         N(value) + " is outside";
}

}  // namespace

bool IsGeneratorSide(uint32_t side) {
  return side >= kSideRange.least && side <= kSideRange.greatest && side % 2 == 0;
}

std::string_view MirrorModeKey(MirrorMode mode) {
  return kModeKeys[static_cast<size_t>(mode)];
}

std::optional<MirrorMode> MirrorModeFromKey(std::string_view key) {
  for (size_t i = 0; i < kModeKeys.size(); ++i) {
    if (kModeKeys[i] == key) return static_cast<MirrorMode>(i);
  }
  return std::nullopt;
}

uint32_t MirrorImageCount(MirrorMode mode) {
  return static_cast<uint32_t>(MirrorImagesOf(mode).size());
}

std::string ModeRefusal(MirrorMode mode, uint32_t players, MapExtent extent) {
  const uint32_t images = MirrorImageCount(mode);
  // Starts are placed in whole groups of images: 6 players under a mode of 4 images leave 2 over
  // and are refused.
  if (players % images != 0) {
    return std::string(MirrorModeKey(mode)) + " needs the players a multiple of " + N(images);
  }
  const std::string inexact = MirrorInexactReason(mode, extent);
  if (!inexact.empty()) {
    return std::string(MirrorModeKey(mode)) + " is not exact at this size: " + inexact;
  }
  return {};
}

std::vector<MirrorMode> ModesThatFit(uint32_t players, MapExtent extent) {
  std::vector<MirrorMode> modes;
  for (uint32_t m = 0; m < kMirrorModeCount; ++m) {
    const auto mode = static_cast<MirrorMode>(m);
    if (ModeRefusal(mode, players, extent).empty()) modes.push_back(mode);
  }
  return modes;
}

std::string OptionsRefusal(const GeneratorOptions& options) {
  // The order of this list decides which complaint is shown when several numbers are out of range.
  for (const std::string& refusal : {
           RangeRefusal("--players", options.players, kPlayersRange),
           RangeRefusal("--hills", options.hills, kHillsRange),
           RangeRefusal("--resources", options.resources, kResourcesRange),
           RangeRefusal("--trees", options.trees, kTreesRange),
           RangeRefusal("--candidates", options.candidates, kCandidatesRange),
       }) {
    if (!refusal.empty()) return refusal;
  }
  // Tested before the mode, so that the mode is judged only for sides that can be generated; 65
  // fails as odd, 256 as too large.
  if (!IsGeneratorSide(options.width) || !IsGeneratorSide(options.height)) {
    return "--size takes even sides from " + N(kSideRange.least) + " to " + N(kSideRange.greatest) +
           " squares; " + N(options.width) + "x" + N(options.height) + " is none";
  }
  const MapExtent extent{options.width, options.height};
  const std::string refusal = ModeRefusal(options.mode, options.players, extent);
  if (refusal.empty()) return {};
  std::string fitting;
  for (const MirrorMode mode : ModesThatFit(options.players, extent)) {
    fitting += (fitting.empty() ? "" : ", ") + std::string(MirrorModeKey(mode));
  }
  return "--symmetry " + refusal + "; for " + N(options.players) + " players at " +
         N(options.width) + " x " + N(options.height) + " these work: " + fitting;
}

}  // namespace tesk
