#pragma once
// New Map: the reset to a flat map of a given size and base altitude, and
// the arithmetic that turns the dialog's entries into those values.

#include <cstdint>

#include "core/map_data.h"

namespace tesk {

// A side entered as n becomes (n - 1) with bit 0 cleared, low 8 bits only:
// 64 gives 62, 256 gives 254, 0 gives 254, 300 gives 42.
constexpr uint32_t NewMapSideFromEntry(uint32_t entered) {
  return (entered - 1u) & 0xFEu;
}
// The base altitude entered as a becomes a with bit 0 cleared, low 8 bits.
constexpr uint32_t NewMapAltitudeFromEntry(uint32_t entered) {
  return entered & 0xFEu;
}

// Resets the map to a flat one: size, flat terrain at the base altitude
// (also the range of a map without cells), composition (which still
// re-applies the previous map's doad footprints), empty lists and player
// starts. Touches nothing but the map, so maps on different threads are
// made at the same time.
void FillNewMap(MapData& map, uint32_t width, uint32_t height, uint32_t baseAltitude);

// The editor's start-up map, for tools and tests that work as the editor
// starts: settings and grids as at start-up, empty lists, flat ground at the
// altitude, composed.
void FillStartupMap(MapData& map, uint32_t altitude);

// New Map of the open document: its file identity becomes untitled, the map
// is filled as FillNewMap does, and it has no unsaved changes. The editor's
// New Map also makes the base altitude the one it edits at and draws the
// view and the radar (app/document_edits.h).
void StartNewMap(MapData& map, uint32_t width, uint32_t height, uint32_t baseAltitude);

// A made map (the generator's) becomes the open document's: untitled, and
// with unsaved changes, since no file holds it yet.
void StartMadeMap(MapData& map, const MapData& made);

}  // namespace tesk
