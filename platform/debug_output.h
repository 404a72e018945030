#pragma once
// The editor's debug output: progress and failure texts, written exactly as
// given (most begin with "\r\n"). They go nowhere unless asked for: to
// standard error when the program is given --verbose or started with
// TESK_DEBUG=1 in its environment. Tests can take them instead. The switch,
// the sink and the silence are one per process and set only on the main
// thread (at start-up, by a test, around the autosave) while no other thread
// writes texts; OutputDebugText itself only reads them, so it may be called
// from any thread then (standard error keeps each text whole, and a sink a
// test sets must be safe to call from those threads).

#include <functional>
#include <string_view>

namespace tesk {

void OutputDebugText(std::string_view text);

// Sends the debug texts to standard error (on) or nowhere (off). Until it
// is called they go to standard error exactly when TESK_DEBUG is 1.
void SetDebugTextToStandardError(bool on);

// Replaces the destination of the debug texts, whatever the switch above
// says: a test's capture. An empty function gives them back to the switch.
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
