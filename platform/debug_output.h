#pragma once
// The editor's debug output: progress and failure texts, written exactly as
// given (most begin with "\r\n"). They go to standard error; tests can take
// them instead. The sink and the silence are one per process and set only on
// the main thread (at start-up, by a test, around the autosave) while no
// other thread writes texts; OutputDebugText itself only reads them, so it
// may be called from any thread then (standard error keeps each text
// whole, and a sink a test sets must be safe to call from those threads).

#include <functional>
#include <string_view>

namespace tesk {

void OutputDebugText(std::string_view text);

// Replaces the destination of the debug texts; an empty function restores
// standard error.
using DebugSink = std::function<void(std::string_view)>;
void SetDebugSink(DebugSink sink);

// While one lives, the debug texts are dropped: for work the user did not
// ask for (the autosave), whose texts would tell of commands not given.
class SilencedDebugOutput {
 public:
  SilencedDebugOutput();
  ~SilencedDebugOutput();
  SilencedDebugOutput(const SilencedDebugOutput&) = delete;
  SilencedDebugOutput& operator=(const SilencedDebugOutput&) = delete;
};

}  // namespace tesk
