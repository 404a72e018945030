/*
 * Ends the process after a failure. Both End functions show the text through FailBox, which
 * releases the display before the box opens, skip the box for empty text, and never return.
 */
#include "app/fatal_exit.h"

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "render/surface_set.h"

namespace tesk {

void FailBox(std::string_view text) {
  ReleaseDisplay();
  ShowMessageBox(text, kFailBoxCaption);
}

void FatalExit() {
  SleepMilliseconds(50);
  ExitProcess(1);
}

void EndOnDisplayFailure(const DisplayFailure& failure) {
  if (!failure.failBoxText.empty()) FailBox(failure.failBoxText);
  if (failure.endsAtOnce) ExitProcess(1);
  FatalExit();
}

void EndOnFatalFailure(std::string_view boxText) {
  if (!boxText.empty()) FailBox(boxText);
  FatalExit();
}

}  // namespace tesk
