/*
 * Passes a fatal drawing failure to the one installed handler, and keeps the no-return promise by
 * aborting when control comes back.
 */
#include "render/fatal_failure.h"

#include <cstdio>
#include <cstdlib>

namespace tesk {
namespace {
FatalFailureHandler Handler = nullptr;
}  // namespace

void SetFatalFailureHandler(FatalFailureHandler handler) {
  Handler = handler;
}

void HandleFatalFailure(std::string_view boxText) {
  if (Handler != nullptr) Handler(boxText);
  std::fprintf(stderr, "a surface call failed and no fatal-failure handler ended the program\n");
  std::abort();
}

}  // namespace tesk
