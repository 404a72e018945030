#include "platform/debug_output.h"

#include <cstdio>
#include <utility>

namespace tesk {
namespace {
DebugSink& Sink() {
  static DebugSink sink;
  return sink;
}
}  // namespace

void OutputDebugText(std::string_view text) {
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

}  // namespace tesk
