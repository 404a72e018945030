#pragma once
// The editor's debug output: progress and failure texts, written exactly as
// given (most begin with "\r\n"). They go to standard error; tests can take
// them instead.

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
