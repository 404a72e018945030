#include "app/problems_window.h"

#include <algorithm>
#include <array>

#include "app/map_problems.h"
#include "app/mode_status.h"
#include "app/object_selection.h"
#include "app/options_refresh.h"
#include "app/shell_state.h"
#include "app/view_scrolling.h"
#include "core/editor_state.h"

namespace tesk {
namespace {

constexpr auto kProblemsControls = std::to_array<DialogControlTemplate>({
    {kProblemsSummary, ControlKind::StaticText, "", 6, 5, 288, 10, 0},
    {kProblemsList, ControlKind::ListBox, "", 4, 18, 292, 110, 0},
});

struct ProblemsWindowState {
  WindowHandle handle = 0;
};
ProblemsWindowState Window;

void FillWindow(WindowHandle dialog) {
  const std::vector<MapProblem>& problems = CurrentMapProblems();
  SetDlgItemText(dialog, kProblemsSummary, ProblemsSummary(problems.size()).c_str());
  SendDlgItemMessage(dialog, kProblemsList, LB_RESETCONTENT, 0, 0);
  for (const MapProblem& problem : problems) {
    SendDlgItemMessage(dialog, kProblemsList, LB_ADDSTRING, 0,
                       TextParam(ProblemLine(problem).c_str()));
  }
}

void GoToChosenProblem(WindowHandle dialog) {
  const intptr_t index = SendDlgItemMessage(dialog, kProblemsList, LB_GETCURSEL, 0, 0);
  const std::vector<MapProblem>& problems = CurrentMapProblems();
  if (index < 0 || static_cast<size_t>(index) >= problems.size()) return;
  const MapProblem& problem = problems[static_cast<size_t>(index)];
  if (problem.hasPlace) ScrollViewToPlace(problem.x, problem.y);
  // Only the current player's start is drawn: a start found becomes it.
  if (problem.subject == MapRuleSubject::kStart) {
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
  Window.handle = 0;
}

}  // namespace

const DialogTemplate kProblemsDialog = {
    3000,
    "Problems",
    300,
    20,
    300,
    132,
    kDialogVisible | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    "MS Sans Serif",
    8,
    kProblemsControls,
};

intptr_t ProblemsDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      FillWindow(dialog);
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
      if (Window.handle == dialog) Window.handle = 0;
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

void ScrollViewToPlace(int32_t x, int32_t y) {
  // The view's middle is its column 12 and row 9.
  auto origin = [](int32_t pixel, uint32_t half) {
    const int32_t square = std::max(pixel, 0) / 32;
    return static_cast<uint32_t>(std::max<int32_t>(square - static_cast<int32_t>(half), 0));
  };
  MoveViewOrigin(origin(x, ViewExtent.page.columns / 2), origin(y, ViewExtent.page.rows / 2));
}

void ResetProblemsWindow() {
  Window = ProblemsWindowState{};
}

}  // namespace tesk
