/*
 * Sends debug text to the installed sink, or to standard error without one, unless the silence
 * count is above zero.
 */
#include "platform/debug_output.h"

#include <cstdio>
#include <utility>

namespace tesk {
namespace {
DebugSink& Sink() {
  static DebugSink sink;
  return sink;
}

// A count, so nested silencers keep the output off until the last one ends.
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
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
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
