/*
 * Holds the table of rules for a valid map and runs it over a map in memory. FindMapProblems goes
 * through the kinds of subject, calls the checks of that kind on one index after another, and then
 * stamps the subject and index on whatever they appended. The checks keep no state and only append
 * to the shared problem list, staying silent when the rule holds. The same table drives the watch:
 * the reads bits of its rules are joined, and WatchedBytes collects those parts for
 * MapRulesInputsChanged. A check that starts to read another part of the map therefore needs the
 * matching bit in its table row, or a change there may go unnoticed.
 */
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

// Odd, so that the start's own square is the middle one: kStartBlock / 2 gives 2 squares on either
// side.
constexpr int32_t kStartBlock = 5;  // the start site is 5 x 5 squares around the start
constexpr std::string_view kAtLeast = "each valid map must have at least ";

std::string Number(int64_t n) {
  return std::to_string(n);
}

// The map size is in squares of 32 pixels, and the far edge is already outside: on a map 64
// squares wide, x = 2047 is inside and x = 2048 is not. The products are taken in 64 bits so that
// a huge width or height cannot overflow.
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

// Fills the members up to the place, with hasPlace true. The subject and index keep their defaults
// until FindMapProblems sets them.
MapProblem PlacedProblem(std::string_view rule, std::string message, int32_t x, int32_t y) {
  return {std::string(rule), std::move(message), true, x, y};
}

void CheckAnyResourceField(const MapData& map, int32_t, std::vector<MapProblem>& problems) {
  // LastIndex is the index of the last record in use, not a count, so 0 already means one field
  // and an empty list is below 0.
  if (map.resources.LastIndex >= 0) return;
  problems.push_back({"resources", "no resource field: " + std::string(kAtLeast) + "1 resource."});
}

void CheckAnyDoad(const MapData& map, int32_t, std::vector<MapProblem>& problems) {
  if (map.doads.LastIndex >= 0) return;
  problems.push_back({"doads", "no doad: " + std::string(kAtLeast) + "1 doad."});
}

void CheckAnyStart(const MapData& map, int32_t, std::vector<MapProblem>& problems) {
  const auto& starts = map.starts.PlayerStartTable;
  // One set entry anywhere in the table is enough; the players before it may be without a start.
  if (std::any_of(starts.begin(), starts.end(), [](const PlayerStart& s) { return s.IsSet(); })) {
    return;
  }
  problems.push_back(
      {"start-points", "no start position: " + std::string(kAtLeast) + "1 start point."});
}

void CheckEvenSize(const MapData& map, int32_t, std::vector<MapProblem>& problems) {
  const MapState& settings = map.settings;
  // One problem covers both sides, so a map of 33 x 35 squares is reported once, with both
  // numbers.
  if (settings.MapWidth % 2 == 0 && settings.MapHeight % 2 == 0) return;
  problems.push_back({"even-size", "the map is " + Number(settings.MapWidth) + " x " +
                                       Number(settings.MapHeight) +
                                       " squares: each valid map must have an even size."});
}

void CheckStartPosition(const MapData& map, int32_t index, std::vector<MapProblem>& problems) {
  const PlayerStart& start = map.starts.PlayerStartTable[static_cast<size_t>(index)];
  // A player without a start breaks nothing here; that no player has one is for CheckAnyStart to
  // tell.
  if (!start.IsSet()) return;
  const std::string who = PlayerName(index + 1) + ": the start at " + PixelText(start.x, start.y);
  if (!InsideMap(map.settings, start.x, start.y)) {
    problems.push_back(PlacedProblem(
        "start-position", who + " lies outside the map (" + MapPixelsText(map.settings) + ").",
        start.x, start.y));
    // The site test is left out for a start outside the map, so such a start gives one problem and
    // not two.
    return;
  }
  const int32_t tx = start.x / 32;
  const int32_t ty = start.y / 32;
  // The site test takes the top-left square of the block, not the start's own. A start at pixel x
  // = 336 is in column 10, so the block begins at column 8 and ends at 12. Close to the map's edge
  // the corner can be negative: column 1 gives -1.
  const StartSiteBreach breach =
      StartSiteRuleBroken(map, tx - kStartBlock / 2, ty - kStartBlock / 2);
  if (breach == StartSiteBreach::kNone) return;
  problems.push_back(
      PlacedProblem("start-position",
                    who + ", tile (" + Number(tx) + ", " + Number(ty) +
                        "), fails the start site rules: " + StartSiteBreachText(breach) + ".",
                    start.x, start.y));
}

std::string DoadText(const DoadRecord& doad, int32_t index) {
  return "doad " + Number(index) + " (kind " + Number(doad.kind) + ")";
}

void CheckDoadKind(const MapData& map, int32_t index, std::vector<MapProblem>& problems) {
  const DoadRecord& doad = map.doads.records[static_cast<size_t>(index)];
  // The lookup is made for unknown kinds too; a null itemName in the entry it returns is what
  // marks a kind as unknown.
  if (DoadKindTable(doad.kind).itemName != nullptr) return;
  problems.push_back(PlacedProblem(
      "doad-kind", DoadText(doad, index) + " is of no known kind: " + KnownDoadKindsText() + ".",
      doad.x, doad.y));
}

void CheckDoadPosition(const MapData& map, int32_t index, std::vector<MapProblem>& problems) {
  const DoadRecord& doad = map.doads.records[static_cast<size_t>(index)];
  if (InsideMap(map.settings, doad.x, doad.y)) return;
  problems.push_back(PlacedProblem("doad-position",
                                   DoadText(doad, index) + " at " + PixelText(doad.x, doad.y) +
                                       " lies outside the map (" + MapPixelsText(map.settings) +
                                       ").",
                                   doad.x, doad.y));
}

void CheckResourcePosition(const MapData& map, int32_t index, std::vector<MapProblem>& problems) {
  const ResourceRecord& field = map.resources.records[static_cast<size_t>(index)];
  if (InsideMap(map.settings, field.x, field.y)) return;
  problems.push_back(PlacedProblem("resource-position",
                                   "resource field " + Number(index) + " at " +
                                       PixelText(field.x, field.y) + " lies outside the map (" +
                                       MapPixelsText(map.settings) + ").",
                                   field.x, field.y));
}

using enum MapRuleSubject;

// The order of the rows matters: it is the order MapRuleTable hands out, and for rules on the same
// subject the order in which their problems appear for one index. The last member of a row must
// name the parts its check reads, since the watch collects nothing else.
constexpr std::array kRules = {
    MapRule{"resources", "at least 1 resource field", kMap, CheckAnyResourceField,
            kResourceListPart},
    MapRule{"doads", "at least 1 doad", kMap, CheckAnyDoad, kDoadListPart},
    MapRule{"start-points", "at least 1 start position", kMap, CheckAnyStart, kStartTablePart},
    MapRule{"even-size", "an even width and height in squares", kMap, CheckEvenSize, kMapSizePart},
    // The start site test reads the walk flags under the start's block, the
    // doads and the resource fields.
    MapRule{
        "start-position", "every start position inside the map and passing the start site rules",
        kStart, CheckStartPosition,
        kMapSizePart | kStartTablePart | kStartSiteTilesPart | kDoadListPart | kResourceListPart},
    MapRule{"doad-kind", "every doad of a known kind", kDoad, CheckDoadKind, kDoadListPart},
    MapRule{"doad-position", "every doad inside the map", kDoad, CheckDoadPosition,
            kDoadListPart | kMapSizePart},
    MapRule{"resource-position", "every resource field inside the map", kResourceField,
            CheckResourcePosition, kResourceListPart | kMapSizePart},
};

int32_t SubjectCount(const MapData& map, MapRuleSubject subject) {
  switch (subject) {
    case kMap:
      return 1;
    case kStart:
      // Unset starts are counted as well, because the index has to stay the player's index;
      // CheckStartPosition skips them itself.
      return kPlayerCount;
    case kDoad:
      // An empty list, with LastIndex -1, gives 0, so the checks that index into the records are
      // not called for it.
      return map.doads.LastIndex + 1;
    case kResourceField:
      return map.resources.LastIndex + 1;
  }
  // Reached only by a value outside the enum, for which no check would run.
  return 0;
}

// The bytes of the parts of a map the rules read, in the order of MapPart,
// for the watch.
class WatchedBytes {
 public:
  explicit WatchedBytes(const MapData& map) {
    // Worked out at compile time from the table, so a new rule's parts join the watch without a
    // change here, as long as one of the blocks below handles them.
    constexpr MapParts kRead = [] {
      MapParts parts = 0;
      for (const MapRule& rule : kRules) parts |= rule.reads;
      return parts;
    }();
    if (kRead & kMapSizePart) {
      Add(BytesOf(map.settings.MapWidth));
      Add(BytesOf(map.settings.MapHeight));
    }
    if (kRead & kDoadListPart) {
      Add(BytesOf(map.doads.LastIndex));
      // Only the records up to LastIndex are taken, so leftovers behind the end of the list do not
      // count as a change. For an empty list the length is 0.
      Add(BytesOf(map.doads.records[0], static_cast<size_t>(map.doads.LastIndex + 1)));
    }
    if (kRead & kResourceListPart) {
      Add(BytesOf(map.resources.LastIndex));
      Add(BytesOf(map.resources.records[0], static_cast<size_t>(map.resources.LastIndex + 1)));
    }
    if (kRead & kStartTablePart) Add(BytesOf(map.starts.PlayerStartTable));
    if (kRead & kStartSiteTilesPart) AddStartSiteTiles(map);
  }

  // The span covers just the entries filled so far and points into this object, so it must not
  // outlive it.
  std::span<const StateWatch::Part> Parts() const { return std::span(parts_.data(), count_); }

 private:
  // Two for each list and the size, and a row of each start's block.
  static constexpr size_t kMostParts = 7 + kPlayerCount * kStartBlock;

  // Does not test for room, so kMostParts has to cover the most calls possible: two each for the
  // size, the doads and the resources, one for the start table, and five rows for each start.
  void Add(StateWatch::Part part) { parts_[count_++] = part; }

  // The rows of each start's block that lie in the tile grid, for the
  // starts inside the map (the only ones the site test looks at).
  void AddStartSiteTiles(const MapData& map) {
    for (const PlayerStart& start : map.starts.PlayerStartTable) {
      if (!start.IsSet() || !InsideMap(map.settings, start.x, start.y)) continue;
      // The columns are cut to the grid: a start in column 1 would reach from -1 to 3 and is taken
      // as 0 to 3, four tiles. Rows outside the grid are skipped below instead.
      const int32_t left = std::max(start.x / 32 - kStartBlock / 2, 0);
      const int32_t right = std::min(start.x / 32 + kStartBlock / 2, kTileSide - 1);
      for (int32_t r = start.y / 32 - kStartBlock / 2; r <= start.y / 32 + kStartBlock / 2; ++r) {
        if (r < 0 || r >= kTileSide) continue;
        // Tiles of one row lie next to each other, so a row is one part; the next row begins
        // kTileStride entries further on, not kTileSide.
        Add(BytesOf(map.grids.TileGrid[static_cast<size_t>(r * kTileStride + left)],
                    static_cast<size_t>(right - left + 1)));
      }
    }
  }

  std::array<StateWatch::Part, kMostParts> parts_;
  size_t count_ = 0;
};

}  // namespace

std::span<const MapRule> MapRuleTable() {
  return kRules;
}

std::vector<MapProblem> FindMapProblems(const MapData& map) {
  std::vector<MapProblem> problems;
  // This list fixes the order of the problems by subject. A new kind of subject has to be added
  // here as well as in SubjectCount, or its rules never run.
  for (const MapRuleSubject subject : {kMap, kStart, kDoad, kResourceField}) {
    std::array<const MapRule*, kRules.size()> rules;
    size_t count = 0;
    for (const MapRule& rule : kRules) {
      if (rule.subject == subject) rules[count++] = &rule;
    }
    const int32_t subjects = count == 0 ? 0 : SubjectCount(map, subject);
    for (int32_t i = 0; i < subjects; ++i) {
      const size_t before = problems.size();
      // The rules of this subject run for one index before the next index is taken, so the kind
      // and position problems of one doad stand together.
      for (size_t k = 0; k < count; ++k) rules[k]->check(map, i, problems);
      // Stamps just the problems added for this index. With 3 in the list before and two added for
      // doad 4, entries 3 and 4 become kDoad with index 4. This relies on the checks appending
      // only; an insertion further up would shift the range.
      for (size_t p = before; p < problems.size(); ++p) {
        problems[p].subject = subject;
        problems[p].index = i;
      }
    }
  }
  return problems;
}

bool MapRulesInputsChanged(const MapData& map, StateWatch& watch) {
  // The temporary lives until the end of the full expression, so the span stays valid while
  // Changed uses it.
  return watch.Changed(WatchedBytes(map).Parts());
}

}  // namespace tesk
