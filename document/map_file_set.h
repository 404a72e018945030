#pragma once
// The map file set: five little-endian files that share the base name of
// MapPath and differ by extension, each with a 16-byte header (data offset,
// two values, a reserved zero word).

#include <cstdint>
#include <string>
#include <string_view>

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

// Names one file of the set: ReplaceExtension, then the full path into path
// and to the debug output. False when the name does not fit in MapPath; path
// then holds the name the file would have had.
bool NameSetFile(std::string_view extension, std::string& path);

// Reads .terrain, .isotiles, .doads, .resources and .players, each whether
// or not the one before succeeded; a file that cannot be opened leaves its
// part of the map as it was.
void ReadMapFiles();
// Writes .terrain, .doads, .resources, .isotiles and .players, each to a
// temporary file beside its target. Only when all five are complete do they
// replace the files on disk; otherwise every old file stays as it was.
void WriteMapFiles();

}  // namespace tesk
