#pragma once
// The Problems window (dialog 3000, modeless): how many problems the map
// has and the list of them, kept up to date by the problem refresh, and
// under them the fairness figures of the start analysis (tesk-map analyze's),
// analysed again only when what the analysis reads has changed. A double
// click on a problem with a place (or Enter on it) scrolls the view so that
// the place comes to its middle.

#include "platform/window.h"

namespace tesk {

inline constexpr uint32_t kProblemsSummary = 3001;
inline constexpr uint32_t kProblemsList = 3002;
inline constexpr uint32_t kProblemsFairnessSummary = 3003;
inline constexpr uint32_t kProblemsFairness = 3004;

extern const DialogTemplate kProblemsDialog;

intptr_t ProblemsDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                            intptr_t lParam);
// The View menu's Problems: opens the window unless it is open.
void OpenProblemsWindow();
// The open window's handle, 0 while it is closed.
WindowHandle ProblemsWindow();
// Writes the current problems into the window; nothing while it is closed.
void ShowProblemsInWindow();
// Writes the fairness figures into the window when what they come from
// changed since they were written; nothing while it is closed.
void ShowFairnessInWindow();
// Scrolls the view so that map pixel (x, y) comes to the view's middle, as
// near as the map's edges allow.
void ScrollViewToPlace(int32_t x, int32_t y);

void ResetProblemsWindow();

}  // namespace tesk
