#pragma once
// How the editor ends when the display or its artwork fails.

#include <string_view>

namespace tesk {

inline constexpr std::string_view kFailBoxCaption = "Message from Fail:";

// Releases the display, then shows the text in a message box captioned
// "Message from Fail:"; returns once the box is closed.
void FailBox(std::string_view text);
// Waits 50 milliseconds and ends the process with exit code 1.
[[noreturn]] void FatalExit();

}  // namespace tesk
