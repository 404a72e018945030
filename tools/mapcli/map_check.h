#pragma once
// Whether an opened map is valid for the game, and every reason why not.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/map_rules.h"
#include "core/map_data.h"
#include "document/map_file_report.h"

namespace tesk::mapcli {

// The rules, in this order: the five files present, of the sizes their
// headers imply and within every capacity (the open's report names the files
// the readers did not read whole), and not a mix left by an interrupted save
// (rule "files"); then the map's own rules, which the editor's Problems
// window shows too (FindMapProblems).
// The report is the open that read map.
std::vector<MapProblem> CheckOpenedMap(const MapData& map, const MapSetReport& report);

// The rule of the files, before the map's own (analysis/map_rules.h).
inline constexpr std::string_view kFilesRuleName = "files";
inline constexpr std::string_view kFilesRuleRequirement =
    "the five files present, of the sizes their headers imply and within every capacity";

// The rules as check's help lists them, a line each: "  doads: at least 1 doad".
std::string RuleListText();

}  // namespace tesk::mapcli
