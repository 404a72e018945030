/*
 * Forwards refresh requests through one global pointer that starts out null.
 */
#include "app/options_refresh.h"

namespace tesk {

OptionsRefreshHook OptionsRefresh;

void RequestOptionsRefresh() {
  if (OptionsRefresh.routine != nullptr) OptionsRefresh.routine();
}

}  // namespace tesk
