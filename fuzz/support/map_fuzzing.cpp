/*
 * Gives fuzz targets a known starting map, checks on what a decoder left in it, and a decode,
 * encode, decode round trip. One baseline map is built on first use and copied over the working
 * maps, so a run does not depend on the input before it. The set decoder instead adds to whatever
 * map its caller passes.
 */
#include "support/map_fuzzing.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "document/map_file_readers.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "render/surface_set.h"
#include "terrain/radar.h"
#include "terrain/terrain_image.h"
#include "tests/support/display_with_artwork.h"

namespace tesk::fuzz {
namespace fs = std::filesystem;

namespace {

// Built once by the static's initializer and never freed. Silencing the debug sink is a side
// effect that StartDisplayOnce relies on.
const MapData& Baseline() {
  static const MapData* baseline = [] {
    SetDebugSink([](std::string_view) {});
    auto* map = new MapData;
    FillNewTerrain(*map, kStartupAltitude);
    WriteCell(*map, MapCell::Make(15, 64, 0, 1), 10, 20);
    WriteCell(*map, MapCell::Make(1, 64, 0, 1), 10, 18);
    WriteCell(*map, MapCell::Make(0, 66, 1, 1), 11, 20);
    // The altitude range and the tiles come from the cells, so both steps follow the last
    // WriteCell, and the doads go on composed terrain.
    RecomputeAltitudeRange(*map, kStartupAltitude);
    ComposeTerrain(*map);
    PlaceDoad(*map, 3, 320, 640);
    PlaceDoad(*map, 1, 64, 96);
    PlaceResource(*map, 400, 208, 2500, 2500);
    map->starts.PlayerStartTable[1] = PlayerStart{80, 80, 1000};
    return map;
  }();
  return *baseline;
}

}  // namespace

void StartFromBaseline(MapData& map) {
  FailFileWritesAfter(-1);
  map = Baseline();
}

void RequireSameMap(const MapData& a, const MapData& b, std::string_view when) {
  if (const std::optional<std::string> part = FirstDifference(a, b)) {
    Fail(std::string(when) + ": " + *part);
  }
}

void RequireConsistentMap(const MapData& map) {
  const MapState& settings = map.settings;
  Require(settings.MapWidth <= kTileSide && settings.MapHeight <= kTileSide, "map size above 256");
  Require(settings.IsoColumns <= 511 && settings.IsoRows <= 511, "iso size above its 9 bits");
  Require(IsoCellsInUse(map) <= kIsoCapacity, "more cells in use than the grid holds");
  Require(settings.MinAltitude <= settings.MaxAltitude && settings.MaxAltitude <= 255,
          "bad altitude range");
  // An index of -1 means an empty list. The upper bound has to hold before the loop below indexes
  // records.
  Require(map.doads.LastIndex >= -1 && map.doads.LastIndex < kDoadCapacity, "doad list index");
  Require(map.resources.LastIndex >= -1 && map.resources.LastIndex < kResourceCapacity,
          "resource list index");
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    Require(map.doads.records[static_cast<size_t>(i)].inUse == 1, "a listed doad not in use");
  }
}

void StartDisplayOnce() {
  Baseline();  // its debug texts dropped
  // The back surface itself serves as the flag that loading has been done.
  if (Surfaces.SystemBackSurface) return;
  // The artwork paths are relative to the editor's working directory.
  const fs::path previous = fs::current_path();
  fs::current_path(fs::read_symlink("/proc/self/exe").parent_path());
  const bool loaded = !StartDisplayWithArtwork();
  // Restored before the Require, so the working directory is back whether or not loading worked.
  fs::current_path(previous);
  Require(loaded, "the display or the artwork does not load");
  AllocateRadarImages();
}

int FuzzMapFile(MapFileDecoder decode, MapFileEncoder encode, const uint8_t* data, size_t size) {
  static MapData& first = *new MapData;
  static MapData& again = *new MapData;
  StartFromBaseline(first);
  const bool readCleanly = decode(first, {data, size}).status == MapFileStatus::kRead;
  // Checked whatever the status was: a rejected file must still leave a consistent map.
  RequireConsistentMap(first);
  DrawTerrainView(first);
  BuildRadarImage(first);

  const std::vector<uint8_t> saved = encode(first);
  // Parts the file does not carry keep their baseline values in both maps, so the comparison needs
  // the same start.
  StartFromBaseline(again);
  const MapFileResult savedRead = decode(again, saved);
  // Only a clean first read demands a clean second one; the maps must match either way.
  Require(!readCleanly || savedRead.status == MapFileStatus::kRead,
          "a file read cleanly, once saved, did not read back cleanly");
  RequireSameMap(first, again, "read, saved and read again");
  return 0;
}

void DecodeSetPieces(MapData& map, std::string_view& rest) {
  static constexpr std::string_view kSeparator = "TESKNEXT";
  static constexpr std::array<MapFileDecoder, 5> kDecoders = {
      DecodeTerrainFile,
      [](MapData& into, std::span<const uint8_t> bytes) {
        return DecodeIsoTilesFile(into, bytes, kStartupAltitude);
      },
      DecodeDoadsFile, DecodeResourcesFile, DecodePlayersFile};
  for (const MapFileDecoder decode : kDecoders) {
    const size_t end = rest.find(kSeparator);
    // Without a separator the piece is all that remains, and later decoders get empty input. For
    // "abTESKNEXTcd", end is 2, the first decoder gets "ab", rest resumes at 10, the second gets
    // "cd" and the other three nothing.
    const std::string_view piece = rest.substr(0, end);
    decode(map, {reinterpret_cast<const uint8_t*>(piece.data()), piece.size()});
    rest =
        end == std::string_view::npos ? std::string_view{} : rest.substr(end + kSeparator.size());
  }
}

}  // namespace tesk::fuzz
