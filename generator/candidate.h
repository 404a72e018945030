#pragma once
// One candidate map made from the options and a seed, with the editor's own
// edits only: hills raised and pits lowered by the hill rule, starts through
// the start site rule, trees and resource fields, each placed through the
// mirror so that every image is exact.
//
// The plan comes first: the starts' squares, the fields near each start and
// the contested ones between them. Hills and pits keep off the starts, the
// fields and the corridors between every two starts, so every start walks
// to every other on the base level in a straight corridor, and no path
// between starts crosses a level (no ramp is needed, and none would face
// north under the modes where no ramp kind mirrors). Without a mirror the
// starts are evened out on the grid distances before the terrain, and the
// fields settled by the measured walking distances after it.

#include <cstdint>
#include <string>

#include "core/map_data.h"
#include "generator/generator_options.h"
#include "generator/kept_region.h"

namespace tesk {

// The altitude of the ground the starts stand on, and the tile set of the
// levels the generator raises (the editor's start-up values).
inline constexpr uint32_t kGeneratorBaseAltitude = 64;
inline constexpr uint32_t kGeneratorTileset = 1;

// Makes the candidate into map (a new map of the options' size first, with
// the kept region's cells, squares and objects when one is given, of the
// options' size); an empty text when it was made, else what could not be
// placed.
std::string MakeCandidate(const GeneratorOptions& options, uint64_t seed, MapData& map,
                          const KeptRegion* kept = nullptr);

}  // namespace tesk
