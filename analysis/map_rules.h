#pragma once
// The rules a map must keep to be valid for the game, on a map in memory, as
// one table (map_rules.cpp): each rule's name, what a valid map has by it,
// what it is checked on, its check and the parts of the map it reads. The
// Problems window runs them (and watches what they read), tesk-map check runs
// them after its own rule of the files on disk and lists them in its help,
// and the README lists them (a test holds the three to the table).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/state_watch.h"
#include "core/map_data.h"

namespace tesk {

// What a rule is checked on: the map once, or each start position, each
// doad or each resource field. The problems come subject by subject in this
// order, and for one subject in the order of the table.
enum class MapRuleSubject { kMap, kStart, kDoad, kResourceField };

struct MapProblem {
  std::string rule;     // the name of the rule: "resources", "doads", ...
  std::string message;  // what is wrong, in a sentence
  // Where on the map, in map pixels, for the problems that have a place.
  bool hasPlace = false;
  int32_t x = 0;
  int32_t y = 0;
  // What it was found on: the map, or the start (the player's index, 0 for
  // player 1), the doad or the field of that index.
  MapRuleSubject subject = MapRuleSubject::kMap;
  int32_t index = 0;
};

// The parts of a map a rule reads, as bits.
enum MapPart : uint32_t {
  kMapSizePart = 1u << 0,        // MapWidth and MapHeight
  kDoadListPart = 1u << 1,       // the doad list
  kResourceListPart = 1u << 2,   // the resource field list
  kStartTablePart = 1u << 3,     // the start positions
  kStartSiteTilesPart = 1u << 4  // the square tiles (walk flags) under each start's site
};
using MapParts = uint32_t;

struct MapRule {
  std::string_view name;         // as problems and tesk-map check name it
  std::string_view requirement;  // what a valid map has by it: "at least 1 doad"
  MapRuleSubject subject;
  // Adds the problems of one subject: the player's index (0 for player 1),
  // the doad's or the field's index, 0 for the map.
  void (*check)(const MapData& map, int32_t subject, std::vector<MapProblem>& problems);
  MapParts reads;
};

// The rules, in the order their names are listed.
std::span<const MapRule> MapRuleTable();

// Every broken rule.
std::vector<MapProblem> FindMapProblems(const MapData& map);

// Whether anything the rules read (the parts of every rule of the table)
// changed since the watch last looked.
bool MapRulesInputsChanged(const MapData& map, StateWatch& watch);

}  // namespace tesk
