#pragma once
// A surface call that fails while a frame is drawn cannot be recovered from.
// The routine that made it writes its debug text and calls
// HandleFatalFailure; what follows is the program's: the editor installs
// its fail box and exit code 1 (app/fatal_exit.h). The handler is one per
// process, set at start-up (or by a test) before anything draws.

#include <string_view>

namespace tesk {

// Shows boxText in a fail box when it is not empty, then ends the program;
// it does not return.
using FatalFailureHandler = void (*)(std::string_view boxText);
void SetFatalFailureHandler(FatalFailureHandler handler);

// Calls the installed handler; without one (or should it return) the
// process is aborted.
[[noreturn]] void HandleFatalFailure(std::string_view boxText = {});

}  // namespace tesk
