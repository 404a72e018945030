#pragma once
// How fair a candidate is, by the start analysis: whether it can be used at
// all (every start reaches every other and every field, and under a mirror
// each start's figures equal its images'), and a score in whole numbers, the
// sum of the relative spreads of the fairness figures in ten-thousandths,
// lower being fairer.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/map_analysis.h"
#include "core/map_data.h"
#include "terrain/mirror.h"

namespace tesk {

// Two figures of a start and its image may differ by this many
// ten-thousandths of the larger.
inline constexpr uint64_t kImageTolerance = 200;

struct CandidateScore {
  std::string failure;  // empty when the candidate may be used
  uint64_t score = 0;
};

// Why the starts of the analysed map are not each other's images by their
// reach, their walking distances to the other starts and their resource
// tallies, within kImageTolerance; empty when they are.
std::string ImageFiguresDiffer(const MapAnalysis& analysis, MirrorMode mode);
// Under Left-Right: the first square whose walk flag differs from its
// image's ("square 12,40 and 115,40 differ"); empty when none does.
std::string WalkMapAsymmetry(const MapData& map, MirrorMode mode);

CandidateScore ScoreCandidate(const MapData& map, MirrorMode mode, MapAnalysis& analysis);

}  // namespace tesk
