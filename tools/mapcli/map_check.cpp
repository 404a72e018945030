#include "tools/mapcli/map_check.h"

#include <utility>

namespace tesk::mapcli {
namespace {

// Every file the editor's Open did not read as it is: missing, cut, past a
// capacity, or unlike its kind (its header does not fit its length, by the
// rule of document/map_plausibility.h).
void CheckFiles(const std::vector<MapFileFailure>& readFailures,
                std::vector<MapProblem>& findings) {
  for (const MapFileFailure& failure : readFailures) {
    MapProblem& problem = findings.emplace_back();
    problem.rule = "files";
    problem.message = failure.path + ": " + failure.reason;
  }
}

}  // namespace

std::vector<MapProblem> CheckOpenedMap(const std::vector<MapFileFailure>& readFailures) {
  std::vector<MapProblem> findings;
  CheckFiles(readFailures, findings);
  for (MapProblem& problem : FindMapProblems()) findings.push_back(std::move(problem));
  return findings;
}

}  // namespace tesk::mapcli
