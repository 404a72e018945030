/*
 * Compares two maps and reports the first place they differ as text, and keeps the terrain cells
 * in step with the altitude range in the map's settings. The cell routines work only on the cells
 * in use, a count taken from IsoColumns and IsoRows, so those sizes must be set before a fill or a
 * rescan. A fill or a rescan sets the range outright, while widening only stretches the range
 * already there.
 */
#include "core/map_data.h"

#include <algorithm>
#include <cstdio>

namespace tesk {

namespace {

// Eleven chars hold "0x", eight digits and the terminating zero exactly.
std::string Hex(uint32_t value) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

// A map width of 256 against 128 gives "MapWidth[0]: 0x00000100 / 0x00000080"; values without an
// index of their own pass 0.
std::string Entry(const char* part, size_t index, uint32_t a, uint32_t b) {
  return std::string(part) + "[" + std::to_string(index) + "]: " + Hex(a) + " / " + Hex(b);
}

// Both arrays share N, so the end of the first bounds the second too.
template <typename Record, size_t N>
std::optional<size_t> FirstDifferentRecord(const std::array<Record, N>& a,
                                           const std::array<Record, N>& b) {
  const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin());
  if (left == a.end()) return std::nullopt;
  return static_cast<size_t>(left - a.begin());
}

}  // namespace

// The parts compared one by one below; a new part of MapData changes its size
// and stops the build here until it is compared too.
static_assert(sizeof(MapData) == sizeof(MapGrids) + sizeof(MapState) + sizeof(DoadListState) +
                                     sizeof(ResourceListState) + sizeof(PlayerStartState) +
                                     sizeof(PaintedSquares),
              "FirstDifference compares every part of MapData");

// Settings come first, then grids, objects and painted squares; the first difference ends the
// search. A list entry shows one field of its record, so records that differ elsewhere print two
// equal numbers.
std::optional<std::string> FirstDifference(const MapData& a, const MapData& b) {
  const MapState& s = a.settings;
  const MapState& t = b.settings;
  // Runs parallel to names below: both must keep the same order and length.
  const uint32_t MapState::*const fields[] = {&MapState::MapWidth,    &MapState::MapHeight,
                                              &MapState::IsoColumns,  &MapState::IsoRows,
                                              &MapState::MinAltitude, &MapState::MaxAltitude};
  const char* const names[] = {"MapWidth", "MapHeight",   "IsoColumns",
                               "IsoRows",  "MinAltitude", "MaxAltitude"};
  for (size_t i = 0; i < std::size(fields); ++i) {
    if (s.*fields[i] != t.*fields[i]) return Entry(names[i], 0, s.*fields[i], t.*fields[i]);
  }
  if (const auto i = FirstDifferentRecord(a.grids.TerrainGrid, b.grids.TerrainGrid)) {
    return Entry("TerrainGrid", *i, a.grids.TerrainGrid[*i].word, b.grids.TerrainGrid[*i].word);
  }
  if (const auto i = FirstDifferentRecord(a.grids.TileGrid, b.grids.TileGrid)) {
    return Entry("TileGrid", *i, a.grids.TileGrid[*i].word, b.grids.TileGrid[*i].word);
  }
  if (const auto i = FirstDifferentRecord(a.doads.records, b.doads.records)) {
    return Entry("doads", *i, a.doads.records[*i].kind, b.doads.records[*i].kind);
  }
  if (a.doads.LastIndex != b.doads.LastIndex) {
    return Entry("doads.LastIndex", 0, static_cast<uint32_t>(a.doads.LastIndex),
                 static_cast<uint32_t>(b.doads.LastIndex));
  }
  if (const auto i = FirstDifferentRecord(a.resources.records, b.resources.records)) {
    return Entry("resources", *i, a.resources.records[*i].amount, b.resources.records[*i].amount);
  }
  if (a.resources.LastIndex != b.resources.LastIndex) {
    return Entry("resources.LastIndex", 0, static_cast<uint32_t>(a.resources.LastIndex),
                 static_cast<uint32_t>(b.resources.LastIndex));
  }
  if (const auto i = FirstDifferentRecord(a.starts.PlayerStartTable, b.starts.PlayerStartTable)) {
    return Entry("starts", *i, static_cast<uint32_t>(a.starts.PlayerStartTable[*i].x),
                 static_cast<uint32_t>(b.starts.PlayerStartTable[*i].x));
  }
  if (const auto i = FirstDifferentRecord(a.painted.bits, b.painted.bits)) {
    return Entry("painted", *i, a.painted.bits[*i], b.painted.bits[*i]);
  }
  // A part added to MapData without a comparison above still counts.
  if (!(a == b)) return std::string("another part of the map");
  return std::nullopt;
}

// Leaves doads, resources and player starts as they are.
void ClearGridsAndSettings(MapData& map) {
  map.grids.TerrainGrid.fill(MapCell{});
  map.grids.TileGrid.fill(TileWord{});
  map.settings = MapState{};
  map.painted = PaintedSquares{};
}

uint32_t IsoCellsInUse(const MapData& map) {
  // The product is taken in 64 bits, since 65536 x 65536 would wrap to 0 in 32; the cap then keeps
  // loops inside the 16384 cells of the grid.
  const uint64_t cells = uint64_t{map.settings.IsoColumns} * map.settings.IsoRows;
  return static_cast<uint32_t>(std::min<uint64_t>(cells, kIsoCapacity));
}

// Cells past those in use keep their old words, and the tile grid is not composed here.
void FillNewTerrain(MapData& map, uint32_t baseAltitude) {
  const MapCell flat = MapCell::Make(0, baseAltitude & 0xFFu, 0, 1);
  std::fill_n(map.grids.TerrainGrid.begin(), IsoCellsInUse(map), flat);
  map.settings.MinAltitude = baseAltitude;
  map.settings.MaxAltitude = baseAltitude;
}

void RecomputeAltitudeRange(MapData& map, uint32_t emptyAltitude) {
  // Starting from the opposite extremes lets the first cell set both ends.
  uint32_t low = 0xFFFFFFFFu;
  uint32_t high = 0;
  const uint32_t cells = IsoCellsInUse(map);
  for (uint32_t i = 0; i < cells; ++i) {
    const uint32_t altitude = map.grids.TerrainGrid[i].Altitude();
    if (altitude < low) low = altitude;
    if (altitude > high) high = altitude;
  }
  // With no cells the loop leaves low above high, so both take the given altitude, made even: 65
  // becomes 64.
  if (cells == 0) low = high = emptyAltitude & 0xFEu;
  map.settings.MinAltitude = low;
  map.settings.MaxAltitude = high;
}

// Spares a full scan after a cell is written, but never narrows the range; RecomputeAltitudeRange
// does that. With a range of 64 to 64, altitude 71 is taken as 70 and becomes the new maximum.
void WidenAltitudeRange(MapData& map, uint32_t altitude) {
  const uint32_t written = altitude & 0xFEu;
  if (written < map.settings.MinAltitude) {
    map.settings.MinAltitude = written;
  } else if (written > map.settings.MaxAltitude) {
    map.settings.MaxAltitude = written;
  }
}

}  // namespace tesk
