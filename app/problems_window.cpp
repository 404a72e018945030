/*
 * Shows the map's problems and its fairness figures in one modeless dialog, whose handle, analysis
 * and input watch live together in Window. The problem list is rewritten on each request, while
 * the costlier fairness part first asks the watch whether its inputs changed. A double click leads
 * from a list row back to the problem it was made from, then moves the view and selects the
 * object. Closing clears the whole record, so the next opening starts afresh.
 */
#include "app/problems_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "analysis/map_analysis.h"
#include "analysis/state_watch.h"
#include "app/document_map.h"
#include "app/map_problems.h"
#include "app/mode_status.h"
#include "app/object_selection.h"
#include "app/options_refresh.h"
#include "app/shell_state.h"
#include "app/view_scrolling.h"
#include "core/editor_state.h"
#include "objects/player_starts.h"

namespace tesk {
namespace {

constexpr auto kProblemsControls = std::to_array<DialogControlTemplate>({
    {kProblemsSummary, ControlKind::StaticText, "", 6, 5, 288, 10, 0},
    {kProblemsList, ControlKind::ListBox, "", 4, 18, 292, 110, 0},
    {kProblemsFairnessSummary, ControlKind::StaticText, "", 6, 133, 288, 10, 0},
    {kProblemsFairness, ControlKind::ListBox, "", 4, 146, 292, 80, 0},
});

struct ProblemsWindowState {
  WindowHandle handle = 0;
  // Has to be cleared along with the handle: a new dialog's controls are empty, and a watch that
  // still matched the map would leave them so.
  StateWatch fairnessInputs;  // what the start analysis read when it last ran
  MapAnalysis analysis;
};
ProblemsWindowState Window;

// A whole value as it is, another to a tenth.
std::string ValueText(double value) {
  // Rounds to the nearest tenth by adding a half before the cast, which suits values of zero or
  // more: 2.34 gives 23 and "2.3", 3.96 gives 40 and plain "4".
  const auto tenths = static_cast<uint64_t>(value * 10 + 0.5);
  return std::to_string(tenths / 10) + (tenths % 10 == 0 ? "" : "." + std::to_string(tenths % 10));
}

// A figure as tesk-map analyze gives it, with its relative spread:
// "reachable squares: 575 (Player 01 - Yellow) to 580 (Player 02 - Blue),
// relative spread 0.8 %".
std::string FairnessLine(const FairnessFigure& figure) {
  const std::string label = std::string(figure.label) + ": ";
  if (figure.players == 0) return label + "no player has one";
  return label + ValueText(figure.least) + " (" + PlayerName(figure.leastPlayer) + ") to " +
         ValueText(figure.greatest) + " (" + PlayerName(figure.greatestPlayer) +
         "), relative spread " + BasisPointsText(figure.RelativeSpreadBasisPoints());
}

// The fairness figures of the start analysis, run again only when what it
// reads changed: the size, the squares, the doads (the ramp decks), the
// fields and the starts.
void FillFairness(WindowHandle dialog) {
  // Whatever AnalyzeMap comes to read must be added here too, or the figures go stale when only
  // that changes. LastIndex is the last record's index, hence the + 1 for the number of records.
  const std::array<StateWatch::Part, 8> parts = {
      BytesOf(Map.MapWidth),
      BytesOf(Map.MapHeight),
      BytesOf(Grids.TileGrid),
      BytesOf(DoadList.LastIndex),
      BytesOf(DoadList.records[0], static_cast<size_t>(DoadList.LastIndex + 1)),
      BytesOf(ResourceList.LastIndex),
      BytesOf(ResourceList.records[0], static_cast<size_t>(ResourceList.LastIndex + 1)),
      BytesOf(PlayerStarts.PlayerStartTable),
  };
  if (!Window.fairnessInputs.Changed(parts)) return;
  // Emptied before the check for two starts, so that old figures don't stay below the message.
  SendDlgItemMessage(dialog, kProblemsFairness, LB_RESETCONTENT, 0, 0);
  AnalyzeMap(DocumentMap, Window.analysis);
  if (Window.analysis.starts.size() < 2) {
    SetDlgItemText(dialog, kProblemsFairnessSummary, "Fairness: the map has fewer than two starts");
    return;
  }
  SetDlgItemText(dialog, kProblemsFairnessSummary,
                 "Fairness (least to greatest across the players):");
  for (const FairnessFigure& figure : FairnessOf(Window.analysis)) {
    SendDlgItemMessage(dialog, kProblemsFairness, LB_ADDSTRING, 0,
                       TextParam(FairnessLine(figure).c_str()));
  }
}

// Rows are added in the order of CurrentMapProblems, and GoToChosenProblem relies on it: a row's
// index is the problem's index. Sorting the list box would break that.
void FillWindow(WindowHandle dialog) {
  const std::vector<MapProblem>& problems = CurrentMapProblems();
  SetDlgItemText(dialog, kProblemsSummary, ProblemsSummary(problems.size()).c_str());
  // This drops the selection as well, so after a refill no problem is chosen.
  SendDlgItemMessage(dialog, kProblemsList, LB_RESETCONTENT, 0, 0);
  for (const MapProblem& problem : problems) {
    SendDlgItemMessage(dialog, kProblemsList, LB_ADDSTRING, 0,
                       TextParam(ProblemLine(problem).c_str()));
  }
}

void GoToChosenProblem(WindowHandle dialog) {
  const intptr_t index = SendDlgItemMessage(dialog, kProblemsList, LB_GETCURSEL, 0, 0);
  const std::vector<MapProblem>& problems = CurrentMapProblems();
  // LB_GETCURSEL gives a negative value when no row is selected. The upper bound covers a problem
  // list that has become shorter than the rows shown.
  if (index < 0 || static_cast<size_t>(index) >= problems.size()) return;
  const MapProblem& problem = problems[static_cast<size_t>(index)];
  if (problem.hasPlace) ScrollViewToPlace(problem.x, problem.y);
  // Only the current player's start is drawn: a start found becomes it.
  if (problem.subject == MapRuleSubject::kStart) {
    // Starts are indexed from 0 and players numbered from 1, so the start at index 0 makes player
    // 1 current.
    Tool.CurrentPlayer = static_cast<uint32_t>(problem.index) + 1;
    RequestOptionsRefresh();
    ShowModeStatus();
  }
  // The object named is selected.
  switch (problem.subject) {
    case MapRuleSubject::kDoad:
      SelectOnlyObject({MapObjectKind::kDoad, problem.index});
      return;
    case MapRuleSubject::kResourceField:
      SelectOnlyObject({MapObjectKind::kResourceField, problem.index});
      return;
    case MapRuleSubject::kStart:
      SelectOnlyObject({MapObjectKind::kStart, problem.index});
      return;
    case MapRuleSubject::kMap:
      return;
  }
}

void CloseWindow(WindowHandle dialog) {
  DestroyWindow(dialog);
  Window = ProblemsWindowState{};
}

}  // namespace

const DialogTemplate kProblemsDialog = {
    3000,
    "Problems",
    300,
    20,
    300,
    230,
    kDialogVisible | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    "MS Sans Serif",
    8,
    kProblemsControls,
};

intptr_t ProblemsDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      // CreateDialogParam sends this message before it returns, while Window.handle is still 0.
      // The fill functions therefore take the dialog as a parameter, and ShowProblemsInWindow
      // would do nothing here.
      FillWindow(dialog);
      FillFairness(dialog);
      return 1;
    case WM_COMMAND:
      if (LowWord(wParam) == kProblemsList && HighWord(wParam) == LBN_DBLCLK) {
        GoToChosenProblem(dialog);
      }
      if (LowWord(wParam) == IDCANCEL) CloseWindow(dialog);
      return 1;
    case WM_CLOSE:
      CloseWindow(dialog);
      return 1;
    case WM_DESTROY:
      // Covers a window destroyed by another way than CloseWindow: a stale handle would keep
      // OpenProblemsWindow from ever opening a new one.
      if (Window.handle == dialog) Window = ProblemsWindowState{};
      return 1;
    default:
      return 0;
  }
}

void OpenProblemsWindow() {
  if (Window.handle != 0) return;
  // The list shows the map as it is now, also before the loop's next pass.
  RefreshMapProblems();
  Window.handle = CreateDialogParam(kProblemsDialog, Shell.MainWindow, &ProblemsDialogProc);
}

WindowHandle ProblemsWindow() {
  return Window.handle;
}

void ShowProblemsInWindow() {
  if (Window.handle != 0) FillWindow(Window.handle);
}

void ShowFairnessInWindow() {
  if (Window.handle != 0) FillFairness(Window.handle);
}

void ScrollViewToPlace(int32_t x, int32_t y) {
  // The view's middle is its column 12 and row 9.
  auto origin = [](int32_t pixel, uint32_t half) {
    // With a half of 12 columns, pixel 1000 lies in square 31 and gives origin 19; pixel 100 lies
    // in square 3 and gives 0 instead of -9. The subtraction is signed so that it can go below
    // zero before it is limited.
    const int32_t square = std::max(pixel, 0) / 32;
    return static_cast<uint32_t>(std::max<int32_t>(square - static_cast<int32_t>(half), 0));
  };
  MoveViewOrigin(origin(x, ViewExtent.page.columns / 2), origin(y, ViewExtent.page.rows / 2));
}

void ResetProblemsWindow() {
  // Clears the record only; it does not destroy a window.
  Window = ProblemsWindowState{};
}

}  // namespace tesk
