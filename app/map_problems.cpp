/*
 * Holds the latest rule results and keeps the status bar's count in step with them.
 * RefreshMapProblems replaces the list only when the rules' inputs changed, and sends the summary
 * when the list or the bar is new, unless the part is lent. List, input watch, told bar and lent
 * flag share one record, so a reset drops them together.
 */
#include "app/map_problems.h"

#include "app/document_map.h"
#include "app/shell_state.h"
#include "platform/window.h"

namespace tesk {
namespace {

struct MapProblemsState {
  std::vector<MapProblem> problems;
  StateWatch inputs;
  WindowHandle toldStatusBar = 0;
  bool partLent = false;
};
MapProblemsState Problems;

}  // namespace

const std::vector<MapProblem>& CurrentMapProblems() {
  return Problems.problems;
}

bool RefreshMapProblems() {
  const bool changed = MapRulesInputsChanged(DocumentMap, Problems.inputs);
  if (changed) Problems.problems = FindMapProblems(DocumentMap);
  if ((changed || Problems.toldStatusBar != Shell.StatusBar) && !Problems.partLent) {
    const std::string summary = ProblemsSummary(Problems.problems.size());
    SendMessage(Shell.StatusBar, SB_SETTEXT, kProblemsStatusPart, TextParam(summary.c_str()));
    Problems.toldStatusBar = Shell.StatusBar;
  }
  return changed;
}

void LendProblemsStatusPart(bool lent) {
  // No window matches 0, so the next refresh sends the count again even if the map is unchanged.
  if (Problems.partLent && !lent) Problems.toldStatusBar = 0;
  Problems.partLent = lent;
}

std::string ProblemsSummary(size_t count) {
  if (count == 0) return "Valid map";
  return std::to_string(count) + (count == 1 ? " problem" : " problems");
}

std::string ProblemLine(const MapProblem& problem) {
  return problem.rule + ": " + problem.message;
}

void ResetMapProblems() {
  Problems = MapProblemsState{};
}

}  // namespace tesk
