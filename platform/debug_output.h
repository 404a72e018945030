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

}  // namespace tesk
