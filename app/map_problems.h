#pragma once
// The problems of the map in the editor: the rules of a valid map (the same
// as tesk-map check's, analysis/map_rules) are run again whenever what they
// read has changed, once per pass of the loop, not every frame. The status
// bar's last part says "Valid map" or "N problems"; the Problems window
// lists them.

#include <string>
#include <vector>

#include "analysis/map_rules.h"

namespace tesk {

// The status bar part that shows the count.
inline constexpr uint32_t kProblemsStatusPart = 5;

// The problems as of the last refresh.
const std::vector<MapProblem>& CurrentMapProblems();

// Runs the rules when what they read changed since the last refresh, or when
// the status bar is not the one last told; then tells the status bar. True
// when the rules ran: the Problems window shows them then
// (ShowProblemsInWindow, app/problems_window.h).
bool RefreshMapProblems();

// "Valid map", "1 problem", "N problems".
std::string ProblemsSummary(size_t count);
// "rule: message", as tesk-map check lists a problem.
std::string ProblemLine(const MapProblem& problem);

// While another text holds the problems' status part (a selection's size,
// why a paste is refused), the count is not shown there; giving the part
// back shows it again at the next refresh.
void LendProblemsStatusPart(bool lent);

// Forgets the problems and the inputs they came from.
void ResetMapProblems();

}  // namespace tesk
