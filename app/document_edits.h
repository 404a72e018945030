#pragma once
// The File menu's map commands on the open document: document/'s New Map and
// Open on the document's map, with the editor's part around them (the
// altitude the keys edit at, the radar's scale, the view and the radar drawn
// from the map read or made).

#include <cstdint>
#include <string_view>

#include "core/map_data.h"
#include "document/map_file_report.h"

namespace tesk {

// Makes the base altitude the one the keys edit at and the radar's scale
// one pixel per square, starts the new map (document/new_map.h) and draws
// the view and the radar.
void StartNewMap(uint32_t width, uint32_t height, uint32_t baseAltitude);
// The generator's map as the open document (document/new_map.h), at the
// altitude it was made at, drawn as New Map draws its map.
void StartGeneratedMap(const MapData& generated);
// Opens the set into the document's map (document/open_save.h; a map
// without cells gets the range of the altitude the keys edit at) and, when
// it was read, draws the view and the radar.
MapSetReport OpenMapSet(std::string_view path);
// OpenMapSetCopy into the document's map, drawn as OpenMapSet draws it.
MapSetReport OpenMapSetCopy(std::string_view path);

}  // namespace tesk
