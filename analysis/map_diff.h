#pragma once
// What changed between two maps: the size and the iso size, the iso cells,
// the squares inside both maps that no changed cell or doad accounts for and
// the painted squares (in either map) whose words changed, the doads and
// resource fields added or removed (matched by what they are and where, not
// by their place in the list), the fields whose amounts changed, and the
// start positions.

#include <cstdint>
#include <vector>

#include "core/map_data.h"

namespace tesk {

struct SizeChange {
  uint32_t width = 0, height = 0;  // before
  uint32_t newWidth = 0, newHeight = 0;
  bool Changed() const { return width != newWidth || height != newHeight; }
};

struct CellChange {
  int32_t column = 0;
  int32_t row = 0;
  MapCell before, after;
};

struct SquareChange {
  int32_t column = 0;
  int32_t row = 0;
  TileWord before, after;
};

// In the order the diff lists them.
enum class ListChange { kRemoved, kAdded, kChanged };

struct DoadChange {
  ListChange change = ListChange::kAdded;
  int32_t index = 0;  // in the list that holds it: the new one for an added doad
  DoadRecord doad;
};

struct FieldChange {
  ListChange change = ListChange::kAdded;
  int32_t index = 0;      // in the new list, or in the old for a removed field
  ResourceRecord before;  // removed and changed
  ResourceRecord after;   // added and changed
};

struct StartChange {
  int player = 0;
  PlayerStart before, after;
};

struct MapDiff {
  SizeChange size;     // square tiles
  SizeChange isoSize;  // iso cells
  std::vector<CellChange> cells;
  std::vector<SquareChange> squares;
  std::vector<DoadChange> doads;
  std::vector<FieldChange> fields;
  std::vector<StartChange> starts;

  bool Empty() const;
};

// Compares the whole of both maps: a map copied before an edit and the map
// after it, or two maps read from files.
void DiffMaps(const MapData& before, const MapData& after, MapDiff& diff);

}  // namespace tesk
