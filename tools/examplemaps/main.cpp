// tesk-example-map OUT WIDTHxHEIGHT ALTITUDE EDIT...: writes a map set made
// by the editor's own routines on a map of its own, as a designer would make
// it: New Map of that size and base altitude, then each edit in the order
// given, then Save As.
// The edits, in squares (tiles) of the map:
//   hill:X,Y,BRUSH    raise the hill brush (1 to 4) around the cell on square (X, Y)
//   doad:KIND,X,Y     a doad (1, 5 trees; 3, 4 ramps) anchored on square (X, Y)
//   field:X,Y         a resource field of 2500 at the centre of square (X, Y)
//   start:PLAYER,X,Y  the start of player 1 to 8 at the centre of square (X, Y)
// A start whose site the editor refuses, or an edit it cannot read, ends the
// program with status 1 and writes nothing. scripts/make-example-maps makes
// the example maps of the package with it.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/map_file_report.h"
#include "document/new_map.h"
#include "document/open_save.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/brush.h"
#include "terrain/composition.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

constexpr int32_t kSquare = 32;
constexpr uint32_t kFieldAmount = 2500;
// Hills are raised at the new map's base altitude in the tile set the
// editor starts with, as right after New Map.
constexpr uint32_t kHillTileset = ToolState{}.CurrentTileset;

// The numbers of "a,b,c" after the edit's name; false unless exactly count.
bool ReadNumbers(std::string_view text, size_t count, std::vector<int32_t>& numbers) {
  numbers.clear();
  while (!text.empty()) {
    const size_t comma = std::min(text.find(','), text.size());
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + comma, value);
    if (error != std::errc() || end != text.data() + comma) return false;
    numbers.push_back(value);
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return numbers.size() == count;
}

bool ApplyEdit(MapData& map, uint32_t altitude, std::string_view edit) {
  const size_t colon = edit.find(':');
  const std::string_view name = edit.substr(0, colon);
  const std::string_view values = colon == std::string_view::npos ? "" : edit.substr(colon + 1);
  std::vector<int32_t> n;
  if (name == "hill" && ReadNumbers(values, 3, n)) {
    const IsoCellRef cell = PickIsoCell(static_cast<uint32_t>(n[0] * kSquare + kSquare / 2),
                                        static_cast<uint32_t>(n[1] * kSquare + kSquare / 2), {});
    RaiseBrushAt(map, cell, static_cast<uint32_t>(n[2]), MapMirror{}, altitude, kHillTileset);
    ComposeTerrain(map);
    return true;
  }
  if (name == "doad" && ReadNumbers(values, 3, n)) {
    PlaceDoad(map, static_cast<uint32_t>(n[0]), n[1] * kSquare, n[2] * kSquare);
    return true;
  }
  if (name == "field" && ReadNumbers(values, 2, n)) {
    PlaceResource(map, n[0] * kSquare + kSquare / 2, n[1] * kSquare + kSquare / 2, kFieldAmount,
                  kFieldAmount);
    return true;
  }
  if (name == "start" && ReadNumbers(values, 3, n)) {
    if (PlaceStartPositionFor(map, static_cast<uint32_t>(n[0]), n[1], n[2])) return true;
    std::fprintf(stderr, "tesk-example-map: %.*s: the start site is refused\n",
                 static_cast<int>(edit.size()), edit.data());
    return false;
  }
  std::fprintf(stderr, "tesk-example-map: not an edit: %.*s\n", static_cast<int>(edit.size()),
               edit.data());
  return false;
}

}  // namespace
}  // namespace tesk

int main(int argc, char** argv) {
  using namespace tesk;
  std::vector<int32_t> size, altitude;
  std::string sizeText = argc > 2 ? argv[2] : "";
  if (const size_t x = sizeText.find('x'); x != std::string::npos) sizeText[x] = ',';
  if (argc < 4 || !ReadNumbers(sizeText, 2, size) || !ReadNumbers(argv[3], 1, altitude)) {
    std::fprintf(stderr, "usage: tesk-example-map OUT WIDTHxHEIGHT ALTITUDE EDIT...\n");
    return 64;
  }
  // About 330 KB: on the heap. New Map keeps the squares beyond its size as
  // they were, and the terrain file holds the whole grid, so the map starts
  // as the editor's does: its start-up map, flat ground at the start-up
  // altitude over the default size, composed.
  const auto map = std::make_unique<MapData>();
  FillNewTerrain(*map, ToolState{}.CurrentAltitude);
  ComposeTerrain(*map);
  const auto baseAltitude = static_cast<uint32_t>(altitude[0]);
  StartNewMap(*map, static_cast<uint32_t>(size[0]), static_cast<uint32_t>(size[1]), baseAltitude);
  for (int i = 4; i < argc; ++i) {
    if (!ApplyEdit(*map, baseAltitude, argv[i])) return 1;
  }
  const std::string failed = MapSetReportMessage(SaveMapSet(*map, argv[1]));
  if (!failed.empty()) {
    std::fprintf(stderr, "tesk-example-map: %s\n", failed.c_str());
    return 1;
  }
  return 0;
}
