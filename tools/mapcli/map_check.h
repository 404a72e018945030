#pragma once
// Whether the opened map is valid for the game, and every reason why not.

#include <vector>

#include "analysis/map_rules.h"
#include "document/map_file_report.h"

namespace tesk::mapcli {

// The rules, in this order: the five files present, of the sizes their
// headers imply and within every capacity (readFailures are the files the
// readers did not read whole; rule "files"); then the map's own rules, which
// the editor's Problems window shows too (FindMapProblems).
std::vector<MapProblem> CheckOpenedMap(const std::vector<MapFileFailure>& readFailures);

}  // namespace tesk::mapcli
