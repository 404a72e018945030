#pragma once
// How the editor ends on a failure of its display or artwork
// (app/fatal_exit.cpp): the display released and the fail box shown when
// the failure has a text, then exit code 1. The suites below the shell
// cannot link the shell's routines, so their death tests end this way; the
// shell's own suite tests the editor's routines themselves.

#include <string_view>

#include "platform/message_box.h"
#include "platform/process.h"
#include "render/display_failure.h"
#include "render/surface_set.h"

namespace tesk {

// The fatal-failure handler (render/fatal_failure.h) a test installs.
[[noreturn]] inline void EndTestOnFatalFailure(std::string_view boxText) {
  if (!boxText.empty()) {
    ReleaseDisplay();
    ShowMessageBox(boxText, "Message from Fail:");
  }
  ExitProcess(1);
}

// The end of a start-up step that returned a failure.
[[noreturn]] inline void EndTestOnDisplayFailure(const DisplayFailure& failure) {
  EndTestOnFatalFailure(failure.failBoxText);
}

}  // namespace tesk
