#include "tools/mapcli/map_check.h"

#include <utility>

namespace tesk::mapcli {
namespace {

// An earlier save left mixed, and every file the editor's Open did not read
// as it is: missing, cut, past a capacity, or unlike its kind (its header
// does not fit its length, by the rule of document/map_plausibility.h).
void CheckFiles(const MapSetReport& report, std::vector<MapProblem>& findings) {
  if (report.interruptedSave.mixed) {
    findings.push_back({std::string(kFilesRuleName),
                        report.path + ": " + InterruptedSaveText(report.interruptedSave)});
  }
  for (const MapFileFailure& failure : MapFileFailures(report)) {
    findings.push_back({std::string(kFilesRuleName), failure.path + ": " + failure.reason});
  }
}

}  // namespace

std::vector<MapProblem> CheckOpenedMap(const MapData& map, const MapSetReport& report) {
  std::vector<MapProblem> findings;
  CheckFiles(report, findings);
  for (MapProblem& problem : FindMapProblems(map)) findings.push_back(std::move(problem));
  return findings;
}

std::string RuleListText() {
  const auto line = [](std::string_view name, std::string_view requirement) {
    return "  " + std::string(name) + ": " + std::string(requirement) + "\n";
  };
  std::string text = line(kFilesRuleName, kFilesRuleRequirement);
  for (const MapRule& rule : MapRuleTable()) text += line(rule.name, rule.requirement);
  return text;
}

}  // namespace tesk::mapcli
