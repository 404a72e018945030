#include "tools/mapcli/map_check.h"

#include <utility>

namespace tesk::mapcli {
namespace {

// An earlier save left mixed, and every file the editor's Open did not read
// as it is: missing, cut, past a capacity, or unlike its kind (its header
// does not fit its length, by the rule of document/map_plausibility.h).
void CheckFiles(const MapSetReport& report, std::vector<MapProblem>& findings) {
  if (report.interruptedSave.mixed) {
    findings.push_back({"files", report.path + ": " + InterruptedSaveText(report.interruptedSave)});
  }
  for (const MapFileFailure& failure : MapFileFailures(report)) {
    findings.push_back({"files", failure.path + ": " + failure.reason});
  }
}

}  // namespace

std::vector<MapProblem> CheckOpenedMap(const MapData& map, const MapSetReport& report) {
  std::vector<MapProblem> findings;
  CheckFiles(report, findings);
  for (MapProblem& problem : FindMapProblems(map)) findings.push_back(std::move(problem));
  return findings;
}

}  // namespace tesk::mapcli
