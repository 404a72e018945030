#pragma once
// What the map-file fuzz targets share: the editor's seams made quiet, the
// map every input starts from, and the checks of the map's state.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "document/map_file_report.h"
#include "support/fuzz_files.h"
#include "tests/support/map_document.h"

namespace tesk::fuzz {

// Start-up state with a map that has something in every part (a hill, doads,
// resource fields, start positions), so a part a file leaves alone shows.
// Debug texts are dropped.
void StartFromBaseline();

void RequireSameMapDocument(const MapDocument& a, const MapDocument& b, std::string_view when);

// Sizes, lists and the altitude range within what the editor can hold.
void RequireConsistentMap();

// The display and the generated artwork of the build this program belongs
// to (beside its bin/), loaded once and kept by StartFromBaseline, as the
// editor keeps them for its whole run.
void StartDisplayOnce();
// Frames of the current map, with or without the overlays (bit 0 of choice)
// and with the preview of the mode bits 1 and 2 pick: at the far corner of
// the map they draw the whole view; then one at the view's start with the
// text overlay.
void RequireFramesRender(uint8_t choice);

using MapFileDecoder = MapFileResult (*)(std::span<const uint8_t>);
using MapFileEncoder = std::vector<uint8_t> (*)();
// One file of the set fed to its decoder, then the round trip: what was
// decoded, encoded and decoded again from the same starting map is the same.
int FuzzMapFile(MapFileDecoder decode, MapFileEncoder encode, const uint8_t* data, size_t size);

// Takes the next five pieces of rest, separated by "TESKNEXT", as the five
// files of a set (in the read order) and feeds each to its decoder; rest
// keeps what follows the fifth piece's separator.
void DecodeSetPieces(std::string_view& rest);

}  // namespace tesk::fuzz
