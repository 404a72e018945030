#pragma once
// A copied region as a map set of its own, and as the bytes of the system
// clipboard. The set is the region's map: cell (i, j) of the copy is cell
// (i, j) of a map of 4 columns + 2 by rows + 1 square tiles, its squares
// are the map's squares and its objects the map's, at their places
// relative to the region's origin; the iso cells of the grid past the
// region are flat at its lowest altitude. tesk-map info, render and check
// read it as any map, and the editor opens it as one.
//
// The clipboard holds the same five files' bytes, each behind its length,
// after an eight-byte tag.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "document/map_file_report.h"
#include "region/region.h"

namespace tesk {

// The MIME type of the clipboard bytes.
inline constexpr const char* kRegionMimeType = "application/x-tesk-map-region";

// Writes the region's map set at the path (any file name of the set; the
// five files share its base name), all five or none. A flipped copy (stagger
// 1) has no map of its own and is refused. The editor's file identity is
// unchanged.
MapSetReport ExportRegion(const Region& region, std::string_view path);
// Reads a map set and takes the whole map as a region (what
// WholeMapBlock selects of it). The editor's file identity is unchanged.
// False when no cell could be read.
bool ImportRegion(std::string_view path, Region& region, MapSetReport& report);

// The most bytes a region's clipboard payload may have: the largest map set
// is under 0.4 MB.
inline constexpr size_t kLargestRegionBytes = size_t{1} << 20;

std::vector<uint8_t> RegionToBytes(const Region& region);
// False, with the region unchanged, when the bytes are not a region's: the
// tag and the five lengths are checked before anything is decoded.
bool RegionFromBytes(std::span<const uint8_t> bytes, Region& region);

}  // namespace tesk
