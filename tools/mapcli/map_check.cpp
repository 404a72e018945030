#include "tools/mapcli/map_check.h"

#include <algorithm>
#include <cstdint>

#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "tools/mapcli/map_names.h"

namespace tesk::mapcli {
namespace {

std::string Number(int64_t n) {
  return std::to_string(n);
}

// Every file the editor's Open did not read as it is: missing, cut, past a
// capacity, or unlike its kind (its header does not fit its length).
void CheckFiles(const std::vector<MapFileFailure>& readFailures,
                std::vector<CheckFinding>& findings) {
  for (const MapFileFailure& failure : readFailures) {
    findings.push_back({"files", failure.path + ": " + failure.reason});
  }
}

bool InsideMap(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && int64_t{x} < 32 * int64_t{Map.MapWidth} &&
         int64_t{y} < 32 * int64_t{Map.MapHeight};
}

std::string PixelText(int32_t x, int32_t y) {
  return "map pixel (" + Number(x) + ", " + Number(y) + ")";
}

std::string MapPixelsText() {
  return "the map is " + Number(32 * int64_t{Map.MapWidth}) + " x " +
         Number(32 * int64_t{Map.MapHeight}) + " pixels";
}

void CheckRequiredObjects(std::vector<CheckFinding>& findings) {
  constexpr std::string_view kRule = "each valid map must have at least ";
  if (ResourceList.LastIndex < 0) {
    findings.push_back({"resources", "no resource field: " + std::string(kRule) + "1 resource."});
  }
  if (DoadList.LastIndex < 0) {
    findings.push_back({"doads", "no doad: " + std::string(kRule) + "1 doad."});
  }
  const auto& starts = PlayerStarts.PlayerStartTable;
  if (std::none_of(starts.begin(), starts.end(), [](const PlayerStart& s) { return s.IsSet(); })) {
    findings.push_back(
        {"start-points", "no start position: " + std::string(kRule) + "1 start point."});
  }
  if (Map.MapWidth % 2 != 0 || Map.MapHeight % 2 != 0) {
    findings.push_back({"even-size", "the map is " + Number(Map.MapWidth) + " x " +
                                         Number(Map.MapHeight) +
                                         " squares: each valid map must have an even size."});
  }
}

void CheckStartPositions(std::vector<CheckFinding>& findings) {
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = PlayerStarts.PlayerStartTable[static_cast<size_t>(player - 1)];
    if (!start.IsSet()) continue;
    const std::string who = PlayerName(player) + ": the start at " + PixelText(start.x, start.y);
    if (!InsideMap(start.x, start.y)) {
      findings.push_back(
          {"start-position", who + " lies outside the map (" + MapPixelsText() + ")."});
      continue;
    }
    const int32_t tx = start.x / 32;
    const int32_t ty = start.y / 32;
    if (StartSiteTest(tx - 2, ty - 2) == 0) {
      findings.push_back(
          {"start-position",
           who + ", tile (" + Number(tx) + ", " + Number(ty) +
               "), fails the start site rules: its 5 x 5 block must lie inside the map, be "
               "walkable, hold no doad and keep more than 4 tiles from every resource field."});
    }
  }
}

void CheckDoads(std::vector<CheckFinding>& findings) {
  for (int32_t i = 0; i <= DoadList.LastIndex; ++i) {
    const DoadRecord& doad = DoadList.records[static_cast<size_t>(i)];
    const std::string which = "doad " + Number(i) + " (kind " + Number(doad.kind) + ")";
    if (DoadKindTable(doad.kind).itemName == nullptr) {
      findings.push_back(
          {"doad-kind", which + " is of no known kind: " + KnownDoadKindsText() + "."});
    }
    if (!InsideMap(doad.x, doad.y)) {
      findings.push_back({"doad-position", which + " at " + PixelText(doad.x, doad.y) +
                                               " lies outside the map (" + MapPixelsText() + ")."});
    }
  }
}

void CheckResourceFields(std::vector<CheckFinding>& findings) {
  for (int32_t i = 0; i <= ResourceList.LastIndex; ++i) {
    const ResourceRecord& field = ResourceList.records[static_cast<size_t>(i)];
    if (InsideMap(field.x, field.y)) continue;
    findings.push_back(
        {"resource-position", "resource field " + Number(i) + " at " + PixelText(field.x, field.y) +
                                  " lies outside the map (" + MapPixelsText() + ")."});
  }
}

}  // namespace

std::vector<CheckFinding> CheckOpenedMap(const std::vector<MapFileFailure>& readFailures) {
  std::vector<CheckFinding> findings;
  CheckFiles(readFailures, findings);
  CheckRequiredObjects(findings);
  CheckStartPositions(findings);
  CheckDoads(findings);
  CheckResourceFields(findings);
  return findings;
}

}  // namespace tesk::mapcli
