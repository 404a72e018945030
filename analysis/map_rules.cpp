#include "analysis/map_rules.h"

#include <algorithm>
#include <array>

#include "analysis/map_names.h"
#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

constexpr int32_t kStartBlock = 5;  // the start site is 5 x 5 squares around the start

std::string Number(int64_t n) {
  return std::to_string(n);
}

bool InsideMap(const MapState& settings, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && int64_t{x} < 32 * int64_t{settings.MapWidth} &&
         int64_t{y} < 32 * int64_t{settings.MapHeight};
}

std::string PixelText(int32_t x, int32_t y) {
  return "map pixel (" + Number(x) + ", " + Number(y) + ")";
}

std::string MapPixelsText(const MapState& settings) {
  return "the map is " + Number(32 * int64_t{settings.MapWidth}) + " x " +
         Number(32 * int64_t{settings.MapHeight}) + " pixels";
}

MapProblem PlacedProblem(std::string rule, std::string message, int32_t x, int32_t y) {
  return {std::move(rule), std::move(message), true, x, y};
}

void CheckRequiredObjects(const MapData& map, std::vector<MapProblem>& problems) {
  constexpr std::string_view kRule = "each valid map must have at least ";
  if (map.resources.LastIndex < 0) {
    problems.push_back({"resources", "no resource field: " + std::string(kRule) + "1 resource."});
  }
  if (map.doads.LastIndex < 0) {
    problems.push_back({"doads", "no doad: " + std::string(kRule) + "1 doad."});
  }
  const auto& starts = map.starts.PlayerStartTable;
  if (std::none_of(starts.begin(), starts.end(), [](const PlayerStart& s) { return s.IsSet(); })) {
    problems.push_back(
        {"start-points", "no start position: " + std::string(kRule) + "1 start point."});
  }
  const MapState& settings = map.settings;
  if (settings.MapWidth % 2 != 0 || settings.MapHeight % 2 != 0) {
    problems.push_back({"even-size", "the map is " + Number(settings.MapWidth) + " x " +
                                         Number(settings.MapHeight) +
                                         " squares: each valid map must have an even size."});
  }
}

void CheckStartPositions(const MapData& map, std::vector<MapProblem>& problems) {
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
    if (!start.IsSet()) continue;
    const std::string who = PlayerName(player) + ": the start at " + PixelText(start.x, start.y);
    if (!InsideMap(map.settings, start.x, start.y)) {
      problems.push_back(PlacedProblem(
          "start-position", who + " lies outside the map (" + MapPixelsText(map.settings) + ").",
          start.x, start.y));
      continue;
    }
    const int32_t tx = start.x / 32;
    const int32_t ty = start.y / 32;
    if (StartSiteTest(map, tx - kStartBlock / 2, ty - kStartBlock / 2) == 0) {
      problems.push_back(PlacedProblem(
          "start-position",
          who + ", tile (" + Number(tx) + ", " + Number(ty) +
              "), fails the start site rules: its 5 x 5 block must lie inside the map, be "
              "walkable, hold no doad and keep more than 4 tiles from every resource field.",
          start.x, start.y));
    }
  }
}

void CheckDoads(const MapData& map, std::vector<MapProblem>& problems) {
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    const std::string which = "doad " + Number(i) + " (kind " + Number(doad.kind) + ")";
    if (DoadKindTable(doad.kind).itemName == nullptr) {
      problems.push_back(
          PlacedProblem("doad-kind", which + " is of no known kind: " + KnownDoadKindsText() + ".",
                        doad.x, doad.y));
    }
    if (!InsideMap(map.settings, doad.x, doad.y)) {
      problems.push_back(PlacedProblem("doad-position",
                                       which + " at " + PixelText(doad.x, doad.y) +
                                           " lies outside the map (" + MapPixelsText(map.settings) +
                                           ").",
                                       doad.x, doad.y));
    }
  }
}

void CheckResourceFields(const MapData& map, std::vector<MapProblem>& problems) {
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    if (InsideMap(map.settings, field.x, field.y)) continue;
    problems.push_back(PlacedProblem("resource-position",
                                     "resource field " + Number(i) + " at " +
                                         PixelText(field.x, field.y) + " lies outside the map (" +
                                         MapPixelsText(map.settings) + ").",
                                     field.x, field.y));
  }
}

}  // namespace

std::vector<MapProblem> FindMapProblems(const MapData& map) {
  std::vector<MapProblem> problems;
  CheckRequiredObjects(map, problems);
  CheckStartPositions(map, problems);
  CheckDoads(map, problems);
  CheckResourceFields(map, problems);
  return problems;
}

bool MapRulesInputsChanged(const MapData& map, StateWatch& watch) {
  constexpr size_t kLists = 7;
  std::array<StateWatch::Part, kLists + kPlayerCount * kStartBlock> parts;
  size_t count = 0;
  parts[count++] = BytesOf(map.settings.MapWidth);
  parts[count++] = BytesOf(map.settings.MapHeight);
  parts[count++] = BytesOf(map.doads.LastIndex);
  parts[count++] = BytesOf(map.doads.records[0], static_cast<size_t>(map.doads.LastIndex + 1));
  parts[count++] = BytesOf(map.resources.LastIndex);
  parts[count++] =
      BytesOf(map.resources.records[0], static_cast<size_t>(map.resources.LastIndex + 1));
  parts[count++] = BytesOf(map.starts.PlayerStartTable);
  // The start site test reads the walk flags of each start's block, and
  // only inside the map.
  for (const PlayerStart& start : map.starts.PlayerStartTable) {
    if (!start.IsSet() || !InsideMap(map.settings, start.x, start.y)) continue;
    const int32_t left = std::max(start.x / 32 - kStartBlock / 2, 0);
    const int32_t right = std::min(start.x / 32 + kStartBlock / 2, kTileSide - 1);
    for (int32_t r = start.y / 32 - kStartBlock / 2; r <= start.y / 32 + kStartBlock / 2; ++r) {
      if (r < 0 || r >= kTileSide) continue;
      parts[count++] = BytesOf(map.grids.TileGrid[static_cast<size_t>(r * kTileStride + left)],
                               static_cast<size_t>(right - left + 1));
    }
  }
  return watch.Changed(std::span(parts.data(), count));
}

}  // namespace tesk
