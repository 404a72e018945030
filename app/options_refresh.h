#pragma once
// How a key command that changes what the Options dialog shows gets the
// dialog to show it: the dialog installs its refresh routine here, and the
// routine refreshes only while the dialog is open. Each frame the dialog's
// altitude range follows the map through the second routine.

namespace tesk {

using OptionsRefreshRoutine = void (*)();

struct OptionsRefreshHook {
  OptionsRefreshRoutine routine = nullptr;
  OptionsRefreshRoutine followAltitudeRange = nullptr;
};
extern OptionsRefreshHook OptionsRefresh;

// Runs the installed routine; without one, nothing.
void RequestOptionsRefresh();
// Runs the installed altitude range routine; without one, nothing.
void FollowOptionsAltitudeRange();

}  // namespace tesk
