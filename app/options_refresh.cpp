/*
 * Forwards each request to the routine installed in the hook, or does nothing while its pointer is
 * null.
 */
#include "app/options_refresh.h"

namespace tesk {

OptionsRefreshHook OptionsRefresh;

void RequestOptionsRefresh() {
  if (OptionsRefresh.routine != nullptr) OptionsRefresh.routine();
}

void FollowOptionsAltitudeRange() {
  if (OptionsRefresh.followAltitudeRange != nullptr) OptionsRefresh.followAltitudeRange();
}

}  // namespace tesk
