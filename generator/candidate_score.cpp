/*
 * Looks for a reason to reject a generated map, and adds up a score only when there is none.
 * ScoreCandidate fills the caller's analysis first, since the later checks read it, then tests for
 * unreached fields, starts without a route to each other, walk flags that break the mirror, and
 * figures that differ between images. The first reason found ends the judging and leaves the score
 * at 0.
 */
#include "generator/candidate_score.h"

#include <algorithm>

#include "objects/player_starts.h"

namespace tesk {
namespace {

// Compares difference / larger with the tolerance by cross-multiplying, so nothing is divided and
// two zeros agree. With a tolerance of 200, 1000 and 980 pass (200,000 <= 200,000) while 1000 and
// 979 do not (210,000).
bool Within(uint64_t a, uint64_t b) {
  const uint64_t larger = std::max(a, b);
  return (larger - std::min(a, b)) * 10'000u <= kImageTolerance * larger;
}

const StartReach* ReachOf(const MapAnalysis& analysis, int player) {
  for (const StartReach& reach : analysis.starts) {
    if (reach.player == player) return &reach;
  }
  return nullptr;
}

// A route that is not listed counts as unreached, so it agrees with an unreached route on the
// other side.
uint32_t RouteCost(const StartReach& reach, int player) {
  for (const StartRoute& route : reach.routes) {
    if (route.player == player) return route.cost;
  }
  return kUnreached;
}

std::string Differ(int player, int image, const std::string& what) {
  return PlayerName(player) + " and " + PlayerName(image) + " differ in " + what;
}

}  // namespace

std::string ImageFiguresDiffer(const MapAnalysis& analysis, MirrorMode mode) {
  const size_t images = MirrorImagesOf(mode).size();
  for (const StartReach& reach : analysis.starts) {
    // Image 0 is the start itself, so a mode with a single image compares nothing.
    for (size_t i = 1; i < images; ++i) {
      const int image = static_cast<int>(MirrorPlayer(static_cast<uint32_t>(reach.player), i));
      const StartReach* other = ReachOf(analysis, image);
      if (other == nullptr) return PlayerName(image) + " has no start";
      if (!Within(reach.reachableSquares, other->reachableSquares)) {
        return Differ(reach.player, image, "reachable squares");
      }
      for (size_t r = 0; r < kResourceRadii.size(); ++r) {
        if (!Within(reach.within[r].amount, other->within[r].amount)) {
          return Differ(reach.player, image,
                        "resources within " + std::to_string(kResourceRadii[r]) + " squares");
        }
      }
      for (const StartRoute& route : reach.routes) {
        // Both ends of the route are mirrored: the start's way to a player is held against its
        // image's way to that player's image.
        const int target = static_cast<int>(MirrorPlayer(static_cast<uint32_t>(route.player), i));
        if (!Within(route.cost, RouteCost(*other, target))) {
          return Differ(reach.player, image, "the distance to " + PlayerName(route.player));
        }
      }
    }
  }
  return {};
}

std::string WalkMapAsymmetry(const MapData& map, MirrorMode mode) {
  if (mode != MirrorMode::kLeftRight) return {};
  const auto w = static_cast<int32_t>(map.settings.MapWidth);
  const auto h = static_cast<int32_t>(map.settings.MapHeight);
  for (int32_t row = 0; row < h; ++row) {
    // Half the columns are enough, as each pair is met once: at width 128, column 0 is compared
    // with 127 and column 63 with 64.
    for (int32_t column = 0; column < w / 2; ++column) {
      const int32_t image = w - 1 - column;
      if (ReadTile(map, column, row).Blocked() != ReadTile(map, image, row).Blocked()) {
        return "squares " + std::to_string(column) + "," + std::to_string(row) + " and " +
               std::to_string(image) + "," + std::to_string(row) + " differ in walking";
      }
    }
  }
  return {};
}

CandidateScore ScoreCandidate(const MapData& map, MirrorMode mode, MapAnalysis& analysis) {
  AnalyzeMap(map, analysis);
  CandidateScore result;
  if (!analysis.unreachableFields.empty()) {
    result.failure = "a resource field no start reaches";
    return result;
  }
  for (const StartReach& reach : analysis.starts) {
    for (const StartRoute& route : reach.routes) {
      // Has to come before the figures are compared, where two unreached routes would pass as
      // equal.
      if (route.cost == kUnreached) {
        result.failure = PlayerName(reach.player) + " does not reach " + PlayerName(route.player);
        return result;
      }
    }
  }
  result.failure = WalkMapAsymmetry(map, mode);
  if (result.failure.empty()) result.failure = ImageFiguresDiffer(analysis, mode);
  if (!result.failure.empty()) return result;
  for (const FairnessFigure& figure : FairnessOf(analysis)) {
    result.score += figure.RelativeSpreadBasisPoints();
  }
  return result;
}

}  // namespace tesk
