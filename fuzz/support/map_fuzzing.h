#pragma once
// What the map-file fuzz targets share: the editor's seams made quiet, the
// map every input starts from, and the checks of a map.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/map_file_report.h"
#include "support/fuzz_files.h"

namespace tesk::fuzz {

// The altitude the editor edits at after its start-up: the range the
// readers give a map without cells in use.
inline constexpr uint32_t kStartupAltitude = ToolState{}.CurrentAltitude;

// Makes map a copy of the baseline: a map that has something in every part
// (a hill, doads, resource fields, start positions), so a part a file leaves
// alone shows. Debug texts are dropped, and file writes no longer fail.
void StartFromBaseline(MapData& map);

// Fails with the first part in which the two maps differ.
void RequireSameMap(const MapData& a, const MapData& b, std::string_view when);

// Sizes, lists and the altitude range within what the editor can hold.
void RequireConsistentMap(const MapData& map);

// The display and the generated artwork of the build this program belongs
// to (beside its bin/), loaded once and kept for the whole run, as the
// editor keeps them.
void StartDisplayOnce();

using MapFileDecoder = MapFileResult (*)(MapData&, std::span<const uint8_t>);
using MapFileEncoder = std::vector<uint8_t> (*)(const MapData&);
// One file of the set fed to its decoder, then the round trip: what was
// decoded, encoded and decoded again from the same starting map is the same.
int FuzzMapFile(MapFileDecoder decode, MapFileEncoder encode, const uint8_t* data, size_t size);

// Takes the next five pieces of rest, separated by "TESKNEXT", as the five
// files of a set (in the read order) and feeds each to its decoder into map
// (a map without cells gets the start-up altitude's range); rest keeps what
// follows the fifth piece's separator.
void DecodeSetPieces(MapData& map, std::string_view& rest);

}  // namespace tesk::fuzz
