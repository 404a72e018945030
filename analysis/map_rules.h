#pragma once
// The rules a map must keep to be valid for the game, on a map in memory:
// at least one resource field, one doad and one start position and an even
// size; every start position inside the map and passing the editor's start
// site test; every doad of a known kind and inside the map; every resource
// field inside the map. tesk-map check adds the rules of the files on disk.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/state_watch.h"
#include "core/map_data.h"

namespace tesk {

struct MapProblem {
  std::string rule;     // a short name of the rule: "resources", "doads", ...
  std::string message;  // what is wrong, in a sentence
  // Where on the map, in map pixels, for the problems that have a place.
  bool hasPlace = false;
  int32_t x = 0;
  int32_t y = 0;
};

// Every broken rule, in the order of the list above.
std::vector<MapProblem> FindMapProblems(const MapData& map);

// Whether anything the rules read changed since the watch last looked: the
// map size, the doad and resource lists, the start positions and the walk
// flags under the start blocks.
bool MapRulesInputsChanged(const MapData& map, StateWatch& watch);

}  // namespace tesk
