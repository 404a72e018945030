/*
 * Turns a map in memory into a report of its facts, either as indented text or as a JSON object.
 * Both forms draw on the same helpers for tile positions, doad counts, resource totals and start
 * counts, so a change to a helper shows in both. The map is only read. Its doad and resource lists
 * are walked up to and including LastIndex, so a LastIndex of -1 is an empty list and the count is
 * LastIndex + 1.
 */
#include "tools/mapcli/map_info.h"

#include <QJsonArray>
#include <map>

#include "analysis/map_names.h"
#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk::mapcli {
namespace {

// The square tile that holds a map pixel coordinate, also left of or above
// the map.
int64_t TileOf(int32_t pixel) {
  // Plain division rounds towards zero and would put pixel -1 into tile 0, so negative pixels are
  // rounded down by hand: -1 and -32 give tile -1, -33 gives -2. Widening to 64 bits before the
  // negation keeps the lowest 32-bit value from overflowing.
  return pixel >= 0 ? pixel / 32 : -((-int64_t{pixel} + 31) / 32);
}

// The ordered map makes the kinds come out in ascending number, and a kind with no doads gets no
// entry.
std::map<uint32_t, int> DoadsByKind(const MapData& map) {
  std::map<uint32_t, int> counts;
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    ++counts[map.doads.records[static_cast<size_t>(i)].kind];
  }
  return counts;
}

// Sums are kept in 64 bits, so that a total may pass the 32-bit limit.
struct ResourceTotals {
  uint64_t amount = 0;
  uint64_t maxAmount = 0;
};
ResourceTotals TotalResources(const MapData& map) {
  ResourceTotals totals;
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    totals.amount += map.resources.records[static_cast<size_t>(i)].amount;
    totals.maxAmount += map.resources.records[static_cast<size_t>(i)].maxAmount;
  }
  return totals;
}

int StartsSet(const MapData& map) {
  int set = 0;
  for (const PlayerStart& start : map.starts.PlayerStartTable) set += start.IsSet() ? 1 : 0;
  return set;
}

}  // namespace

std::string PositionText(int32_t x, int32_t y) {
  return "tile (" + std::to_string(TileOf(x)) + ", " + std::to_string(TileOf(y)) +
         "), map pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The casts choose the qint64 form of a JSON value; other integer types can be ambiguous between
// its constructors. Pixel (48, 80) gives column 1, row 2.
QJsonObject PositionJson(int32_t x, int32_t y) {
  return {{"x", x},
          {"y", y},
          {"column", static_cast<qint64>(TileOf(x))},
          {"row", static_cast<qint64>(TileOf(y))}};
}

// Builds the whole text, with a line break after every line, the last included. A fact added here
// has to be added to MapInfoJson separately.
std::string MapInfoText(const MapData& map, const std::string& mapPath) {
  auto n = [](auto value) { return std::to_string(value); };
  std::string text = "map: " + mapPath + "\n";
  text += "size: " + n(map.settings.MapWidth) + " x " + n(map.settings.MapHeight) + " squares\n";
  text += "iso size: " + n(map.settings.IsoColumns) + " x " + n(map.settings.IsoRows) + " cells\n";
  text += "altitude: " + n(map.settings.MinAltitude) + " to " + n(map.settings.MaxAltitude) + "\n";
  text += "doads: " + n(map.doads.LastIndex + 1) + "\n";
  for (const auto& [kind, count] : DoadsByKind(map)) {
    text += "  kind " + n(kind) + " (" + DoadKindName(kind) + "): " + n(count) + "\n";
  }
  const ResourceTotals totals = TotalResources(map);
  text += "resource fields: " + n(map.resources.LastIndex + 1) + ", amount " + n(totals.amount) +
          " of " + n(totals.maxAmount) + "\n";
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    text += "  " + PositionText(field.x, field.y) + ": " + n(field.amount) + " of " +
            n(field.maxAmount) + "\n";
  }
  text += "start positions: " + n(StartsSet(map)) + " of " + n(kPlayerCount) + "\n";
  for (int player = 1; player <= kPlayerCount; ++player) {
    // Players are numbered from 1 and the table from 0, so player 8 is at index 7.
    const PlayerStart& start = map.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
    // The start amount is printed even for a player whose position is "none".
    text += "  " + PlayerName(player) + ": " +
            (start.IsSet() ? PositionText(start.x, start.y) : std::string("none")) +
            ", start amount " + n(start.startAmount) + "\n";
  }
  return text;
}

// Unlike the text, this gives no count of the start positions that are set; a reader counts the
// entries whose "set" is true.
QJsonObject MapInfoJson(const MapData& map, const std::string& mapPath) {
  QJsonArray kinds;
  for (const auto& [kind, count] : DoadsByKind(map)) {
    kinds.append(QJsonObject{{"kind", static_cast<qint64>(kind)},
                             {"name", QString::fromStdString(DoadKindName(kind))},
                             {"count", count}});
  }
  QJsonArray fields;
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    QJsonObject entry = PositionJson(field.x, field.y);
    entry["amount"] = static_cast<qint64>(field.amount);
    entry["maxAmount"] = static_cast<qint64>(field.maxAmount);
    fields.append(entry);
  }
  QJsonArray starts;
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
    // An unset start keeps its raw x and y but gets no column or row, since no tile belongs to it.
    // Readers should test "set" before using the position.
    QJsonObject entry = start.IsSet() ? PositionJson(start.x, start.y)
                                      : QJsonObject{{"x", start.x}, {"y", start.y}};
    entry["player"] = player;
    entry["name"] = QString::fromStdString(PlayerName(player));
    entry["set"] = start.IsSet();
    entry["startAmount"] = static_cast<qint64>(start.startAmount);
    starts.append(entry);
  }
  const ResourceTotals totals = TotalResources(map);
  return {
      {"map", QString::fromStdString(mapPath)},
      {"size", QJsonObject{{"width", static_cast<qint64>(map.settings.MapWidth)},
                           {"height", static_cast<qint64>(map.settings.MapHeight)}}},
      {"isoSize", QJsonObject{{"columns", static_cast<qint64>(map.settings.IsoColumns)},
                              {"rows", static_cast<qint64>(map.settings.IsoRows)}}},
      {"altitude", QJsonObject{{"min", static_cast<qint64>(map.settings.MinAltitude)},
                               {"max", static_cast<qint64>(map.settings.MaxAltitude)}}},
      {"doads", QJsonObject{{"count", map.doads.LastIndex + 1}, {"byKind", kinds}}},
      {"resourceFields", QJsonObject{{"count", map.resources.LastIndex + 1},
                                     {"totalAmount", static_cast<qint64>(totals.amount)},
                                     {"totalMaxAmount", static_cast<qint64>(totals.maxAmount)},
                                     {"fields", fields}}},
      {"startPositions", starts},
  };
}

}  // namespace tesk::mapcli
