#pragma once
// How the editor ends when its display or its artwork fails: at start-up on
// a returned DisplayFailure, while it draws through the fatal-failure
// handler (render/fatal_failure.h) that PrepareEditor installs.

#include <string_view>

#include "render/display_failure.h"

namespace tesk {

inline constexpr std::string_view kFailBoxCaption = "Message from Fail:";

// Releases the display, then shows the text in a message box captioned
// "Message from Fail:"; returns once the box is closed.
void FailBox(std::string_view text);
// Waits 50 milliseconds and ends the process with exit code 1.
[[noreturn]] void FatalExit();

// The fail box of the failure when it has one, then the end with exit code
// 1: at once when the failure says so, otherwise through FatalExit.
[[noreturn]] void EndOnDisplayFailure(const DisplayFailure& failure);
// The editor's fatal-failure handler: the fail box when boxText is not
// empty, then FatalExit.
[[noreturn]] void EndOnFatalFailure(std::string_view boxText);

}  // namespace tesk
