/*
 * Passes each debug text through three process-wide states in turn: a silence drops it, a sink
 * takes it, and otherwise the switch decides.
 */
#include "platform/debug_output.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace tesk {
namespace {
DebugSink& Sink() {
  static DebugSink sink;
  return sink;
}

bool& ToStandardError() {
  // The environment is read once, when the switch is first used.
  static bool on = [] {
    const char* asked = std::getenv("TESK_DEBUG");
    return asked != nullptr && std::string_view(asked) == "1";
  }();
  return on;
}

// A count, not a flag, so nested silences end only with the last one.
int& Silences() {
  static int silences = 0;
  return silences;
}
}  // namespace

void OutputDebugText(std::string_view text) {
  if (Silences() > 0) return;
  if (Sink()) {
    Sink()(text);
    return;
  }
  if (!ToStandardError()) return;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void SetDebugTextToStandardError(bool on) {
  ToStandardError() = on;
}

void SetDebugSink(DebugSink sink) {
  Sink() = std::move(sink);
}

SilencedDebugOutput::SilencedDebugOutput() {
  ++Silences();
}

SilencedDebugOutput::~SilencedDebugOutput() {
  --Silences();
}

}  // namespace tesk
