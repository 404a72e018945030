#pragma once
// Whether the opened map is valid for the game, and every reason why not.

#include <string>
#include <vector>

#include "document/map_file_report.h"

namespace tesk::mapcli {

struct CheckFinding {
  std::string rule;     // a short name of the rule: "files", "resources", ...
  std::string message;  // what is wrong, in a sentence
};

// The rules, in this order: the five files present, of the sizes their
// headers imply and within every capacity (the open's report names the
// files the readers did not read whole), and not a mix left by an
// interrupted save; at least one resource field, one doad and one start
// position; an even map size; every start position inside the map and
// passing the editor's start site test; every doad of a known kind and
// inside the map; every resource field inside the map.
std::vector<CheckFinding> CheckOpenedMap(const MapSetReport& report);

}  // namespace tesk::mapcli
