#pragma once
// The five kinds of file of a map set, as one table: each kind's extension,
// its place in a save, its decoder and encoder, how much of it the decoder
// looks at and what its header says for the plausibility rule. Open, save,
// the plausibility rule, the journal's list of members, regions and
// tesk-map take the files from here; the table's order is the order the
// files are read (and listed in reports).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/map_data.h"
#include "document/map_file_counts.h"
#include "document/map_file_readers.h"
#include "document/map_file_report.h"
#include "document/map_file_writers.h"

namespace tesk {

inline constexpr std::string_view kTerrainExtension = "terrain";
inline constexpr std::string_view kIsoTilesExtension = "isotiles";
inline constexpr std::string_view kDoadsExtension = "doads";
inline constexpr std::string_view kResourcesExtension = "resources";
inline constexpr std::string_view kPlayersExtension = "players";

inline constexpr uint32_t kMapFileHeaderBytes = 16;
inline constexpr uint32_t kDoadRecordBytes = 12;
inline constexpr uint32_t kResourceRecordBytes = 16;
inline constexpr uint32_t kPlayerRecordBytes = 12;

struct MapFileKind {
  std::string_view extension;
  size_t writeSlot;  // its place in the order a save writes the files
  // Whether its decoder recomposes the square tiles from what it read: a
  // region takes such a file before the squares, so that painted squares
  // stay painted.
  bool composesSquares;
  // Decodes the file's bytes into the map. emptyAltitude: the altitude
  // range of a map with no cell in use (only the .isotiles decoder sets it).
  MapFileResult (*decode)(MapData& map, std::span<const uint8_t> bytes, uint32_t emptyAltitude);
  std::vector<uint8_t> (*encode)(const MapData& map);
  uint64_t (*bytesWanted)(std::span<const uint8_t> header);
  MapFileCounts (*counts)(const MapFileHeaderWords& words);
};

inline constexpr std::array kMapFileKinds = {
    MapFileKind{kTerrainExtension, 0, false,
                [](MapData& map, std::span<const uint8_t> bytes, uint32_t) {
                  return DecodeTerrainFile(map, bytes);
                },
                EncodeTerrainFile, TerrainFileBytesWanted, TerrainFileCounts},
    MapFileKind{kIsoTilesExtension, 3, true, DecodeIsoTilesFile, EncodeIsoTilesFile,
                ListFileBytesWanted, IsoTilesFileCounts},
    MapFileKind{kDoadsExtension, 1, false,
                [](MapData& map, std::span<const uint8_t> bytes, uint32_t) {
                  return DecodeDoadsFile(map, bytes);
                },
                EncodeDoadsFile, ListFileBytesWanted, DoadsFileCounts},
    MapFileKind{kResourcesExtension, 2, false,
                [](MapData& map, std::span<const uint8_t> bytes, uint32_t) {
                  return DecodeResourcesFile(map, bytes);
                },
                EncodeResourcesFile, ListFileBytesWanted, ResourcesFileCounts},
    MapFileKind{kPlayersExtension, 4, false,
                [](MapData& map, std::span<const uint8_t> bytes, uint32_t) {
                  return DecodePlayersFile(map, bytes);
                },
                EncodePlayersFile, PlayersFileBytesWanted, PlayersFileCounts},
};
inline constexpr size_t kMapFileKindCount = kMapFileKinds.size();

// The extensions in the order the files are read.
inline constexpr std::array<std::string_view, kMapFileKindCount> kMapSetReadOrder = [] {
  std::array<std::string_view, kMapFileKindCount> extensions{};
  for (size_t i = 0; i < kMapFileKindCount; ++i) extensions[i] = kMapFileKinds[i].extension;
  return extensions;
}();

// The kinds in the order a save writes them.
inline constexpr std::array<const MapFileKind*, kMapFileKindCount> kMapSetWriteOrder = [] {
  std::array<const MapFileKind*, kMapFileKindCount> order{};
  for (const MapFileKind& kind : kMapFileKinds) order[kind.writeSlot] = &kind;
  return order;
}();
// Checked on the slots themselves: the sanitizers' builds cannot compare
// addresses of the table in a constant expression.
static_assert(
    [] {
      std::array<bool, kMapFileKindCount> taken{};
      for (const MapFileKind& kind : kMapFileKinds) {
        if (kind.writeSlot >= kMapFileKindCount || taken[kind.writeSlot]) return false;
        taken[kind.writeSlot] = true;
      }
      return true;
    }(),
    "each kind has a write slot of its own");

// The kind of that extension (one of the five).
constexpr const MapFileKind& MapFileKindOf(std::string_view extension) {
  return *std::ranges::find(kMapFileKinds, extension, &MapFileKind::extension);
}

}  // namespace tesk
