#pragma once
// The map file set: five little-endian files that share the base name of
// MapPath and differ by extension, each with a 16-byte header (data offset,
// two values, a reserved zero word). Each file is named by replacing the
// extension of MapPath (the path goes to the debug output), then read and
// decoded, or encoded and written.

#include <cstdint>
#include <string_view>

#include "core/map_data.h"
#include "document/map_file_kinds.h"
#include "document/map_file_report.h"

namespace tesk {

// The readers: each names its file, reads as much of it as its decoder
// looks at and decodes it into the map. A file that cannot be opened
// ("\r\nLoad Error1") leaves its part of the map as it was. emptyAltitude:
// the altitude range of a map with no cell in use (DecodeIsoTilesFile).
MapFileResult ReadMapFile(MapData& map, const MapFileKind& kind, uint32_t emptyAltitude);
MapFileResult ReadTerrainFile(MapData& map);
MapFileResult ReadIsoTilesFile(MapData& map, uint32_t emptyAltitude);
MapFileResult ReadDoadsFile(MapData& map);
MapFileResult ReadResourcesFile(MapData& map);
MapFileResult ReadPlayersFile(MapData& map);

// Finishes or undoes an earlier save of the set that path names (the
// extension starting at extensionOffset) that was interrupted, or with
// kReportOnly only tells of one (platform/file_set.h; its journal is the
// hidden file ".BASE.journal" beside the set).
FileSetRecoveryReport RecoverInterruptedSave(std::string_view path, uint32_t extensionOffset,
                                             FileSetRecoveryMode mode);

// Reads the five files in the table's order (.terrain, .isotiles, .doads,
// .resources, .players), each whether or not the one before succeeded. An interrupted earlier save
// is put in order by the caller first (RecoverInterruptedSave; OpenMapSet does).
MapSetReport ReadMapFiles(MapData& map, uint32_t emptyAltitude);
// Writes the five files in their write slots' order (.terrain, .doads,
// .resources, .isotiles, .players; the set's journal lists them so), each to a
// temporary file beside its target ("\r\nSave Error1" when it cannot be
// created, "\r\nSave Error3" when a write fails). Only when all five are
// complete and on disk do they replace the files, as one set: should one
// fail to replace its file, those replaced before it are put back, and an
// interruption is finished or undone by the next open or save. Otherwise
// every old file stays as it was.
MapSetReport WriteMapFiles(const MapData& map);

}  // namespace tesk
