#include "objects/doads.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tesk {

namespace {

// A footprint drawn as rows of squares from the anchor tile, right and down:
// '.' leaves the square as it is, 'o' makes it walkable, '#' blocks it.
// Squares past the rows drawn are left.
constexpr DoadFootprint FootprintPicture(std::initializer_list<std::string_view> rows) {
  DoadFootprint footprint{};
  footprint.fill(kFootLeave);
  size_t r = 0;
  for (const std::string_view row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      footprint[r * 8 + c] = row[c] == '#' ? kFootSet : row[c] == 'o' ? kFootClear : kFootLeave;
    }
    ++r;
  }
  return footprint;
}

constexpr DoadFootprint kNoFootprint = FootprintPicture({});

// South-east ramp: a walkable slope down to the right, rock at its lower left.
constexpr DoadFootprint kSouthEastRamp = FootprintPicture({
    "ooo.",
    "oooo",
    "#ooo",
    "##o.",
});

// South-west ramp: a walkable slope down to the left, rock at its lower right.
constexpr DoadFootprint kSouthWestRamp = FootprintPicture({
    "..ooo",
    ".ooo#",
    "...##",
});

// The south-east ramp falls towards the south-east of the iso ground (two
// columns right for each row down), so its contour runs south-west to
// north-east, nearest the grid diagonal (1, -1); the south-west ramp's runs
// along (1, 1).
constexpr DoadKindInfo kTree1{"Tree 1", 128, 128, -60, -105, &kNoFootprint, 0, {}};
constexpr DoadKindInfo kTree2{"Tree 2", 128, 128, -60, -105, &kNoFootprint, 1, {}};
constexpr DoadKindInfo kRampSouthEast{"Ramp 1 - South East", 160, 128,    0, 0,
                                      &kSouthEastRamp,       2,   {1, -1}};
constexpr DoadKindInfo kRampSouthWest{"Ramp 1 - South West", 160, 128,   0, 0,
                                      &kSouthWestRamp,       3,   {1, 1}};
constexpr DoadKindInfo kOtherKind{nullptr, 128, 128, 0, 0, &kNoFootprint, 2, {}};
}  // namespace

const DoadKindInfo& DoadKindTable(uint32_t kind) {
  switch (kind) {
    case 1:
      return kTree1;
    case 5:
      return kTree2;
    case 3:
      return kRampSouthEast;
    case 4:
      return kRampSouthWest;
    default:
      return kOtherKind;
  }
}

void ResetDoadList(MapData& map) {
  map.doads = DoadListState{};
}

void PlaceDoad(MapData& map, uint32_t kind, int32_t x, int32_t y) {
  DoadListState& doads = map.doads;
  if (doads.LastIndex + 1 >= kDoadCapacity) return;
  doads.LastIndex += 1;
  doads.records[static_cast<size_t>(doads.LastIndex)] = DoadRecord{kind, x, y, 1};
  StampDoadFootprint(map, kind, x, y);
}

void StampDoadFootprint(MapData& map, uint32_t kind, int32_t x, int32_t y) {
  ForEachFootprintSquare(kind, x, y, [&map](int32_t column, int32_t row, uint8_t code) {
    WriteTile(map, ReadTile(map, column, row).WithBlocked((code & 1u) != 0), column, row);
  });
}

bool RampJoinsLevels(const MapData& map, uint32_t kind, int32_t x, int32_t y) {
  const DoadKindInfo& info = DoadKindTable(kind);
  if (info.rampContour == GridStep{}) return false;
  const int32_t anchorColumn = x / 32;
  const int32_t anchorRow = y / 32;
  const int32_t columns =
      static_cast<int32_t>(std::min<uint32_t>(map.settings.MapWidth, kTileSide));
  const int32_t rows = static_cast<int32_t>(std::min<uint32_t>(map.settings.MapHeight, kTileSide));
  const auto codeAt = [&](int32_t column, int32_t row) {
    const int32_t c = column - anchorColumn;
    const int32_t r = row - anchorRow;
    if (c < 0 || r < 0 || c >= 8 || r >= 8) return kFootLeave;
    return (*info.footprint)[static_cast<size_t>(r * 8 + c)];
  };
  // Open once the ramp is placed: inside the map and not blocked.
  const auto open = [&](int32_t column, int32_t row) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return false;
    const uint8_t code = codeAt(column, row);
    return code == kFootLeave ? !ReadTile(map, column, row).Blocked() : code == kFootClear;
  };
  constexpr GridStep kOrthogonalSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int32_t r = 0; r < 8; ++r) {
    for (int32_t c = 0; c < 8; ++c) {
      const int32_t column = anchorColumn + c;
      const int32_t row = anchorRow + r;
      if (codeAt(column, row) != kFootClear || !open(column, row)) continue;
      const uint32_t altitude = ReadTile(map, column, row).TileAltitude();
      for (const GridStep step : kOrthogonalSteps) {
        if (!StepCrossesContour(info.rampContour, step)) continue;
        const int32_t nextColumn = column + step.column;
        const int32_t nextRow = row + step.row;
        if (!open(nextColumn, nextRow)) continue;
        const uint32_t next = ReadTile(map, nextColumn, nextRow).TileAltitude();
        const uint32_t climb = std::max(altitude, next) - std::min(altitude, next);
        if (climb != 0 && climb <= kRampStepAltitude) return true;
      }
    }
  }
  return false;
}

void ReapplyDoadFootprints(MapData& map) {
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    StampDoadFootprint(map, doad.kind, doad.x, doad.y);
  }
}

void RemoveLastDoad(MapData& map) {
  if (map.doads.LastIndex != -1) map.doads.LastIndex -= 1;
}

}  // namespace tesk
