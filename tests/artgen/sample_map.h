#pragma once
// The maps the artwork is judged by, built with the editor's own hill edits,
// composition and object lists (its own file: the terrain editing and
// display headers cannot yet be included together). Each map starts from a
// new terrain and is laid out in the top-left 25 x 19 squares.

#include <array>

#include "core/map_data.h"

namespace tesk {

// Flat ground, a single hill, two hills joined side by side, two joined one
// above the other, a plateau of five cells, two ramps, trees and resource
// fields, and player 1's start, into a map whose lists are empty. Fails the
// running test if a hill cannot be raised.
void BuildSampleMap(MapData& map);

// The cases where the tiles of different stamps meet:
//   StraightEdge   a yellow plateau of twelve cells with straight east-west
//                  edges on brown ground
//   HillsApart     two pairs of yellow hills three cells apart, across and down
//   LevelOnLevel   a yellow plateau with a brown hill and a yellow hill one
//                  level up, each next to one of the plateau's edges
//   BrownPit       brown ground with a brown hill and a brown pit, one cell
//                  and two cells large: levels that share one soil
//   YellowPit      the same on yellow ground, in yellow
// Each fails the running test if one of its edits is refused.
enum class ArtworkCase { kStraightEdge, kHillsApart, kLevelOnLevel, kBrownPit, kYellowPit };
inline constexpr std::array<ArtworkCase, 5> kArtworkCases = {
    ArtworkCase::kStraightEdge, ArtworkCase::kHillsApart, ArtworkCase::kLevelOnLevel,
    ArtworkCase::kBrownPit, ArtworkCase::kYellowPit};
const char* ArtworkCaseName(ArtworkCase c);
void BuildArtworkCase(MapData& map, ArtworkCase c);

}  // namespace tesk
