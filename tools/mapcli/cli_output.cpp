/*
 * Writes results to standard output and everything else to standard error, so piped results stay
 * free of messages. Each write is flushed at once, which keeps the two streams in order when they
 * share a terminal.
 */
#include "tools/mapcli/cli_output.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/message_box.h"

namespace tesk::mapcli {
namespace {
void WriteLine(std::FILE* stream, std::string_view prefix, std::string_view text) {
  // The views need not end in a null, so the precision limits how much is read; it must be an int.
  std::fprintf(stream, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
               static_cast<int>(text.size()), text.data());
  std::fflush(stream);
}
}  // namespace

void PrintError(std::string_view text) {
  WriteLine(stderr, "tesk-map: ", text);
}

void PrintWarning(std::string_view text) {
  WriteLine(stderr, "tesk-map: warning: ", text);
}

void PrintOutput(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void RouteMessageBoxesToStandardError() {
  SetMessageBoxHandler([](std::string_view text, std::string_view caption) {
    PrintError(std::string(caption) + " " + std::string(text));
  });
}

bool ErrorIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

void ProgressLine::Report(std::string_view step, int done, int total) {
  if (!shown || total <= 0) return;
  // Integer division rounds down, so 1 of 3 gives "33%". Many calls yield the same line and are
  // dropped by the next test.
  const std::string line = std::string(step) + " " + std::to_string(100 * done / total) + "%";
  if (line == text) return;
  text = line;
  // Back to the line's start, the text, and the rest of the line cleared.
  std::fprintf(stderr, "\rtesk-map: %s\033[K", text.c_str());
  std::fflush(stderr);
}

// Clearing the text makes a second call do nothing and lets the next Report write even a line
// equal to the last one.
void ProgressLine::End() {
  if (!shown || text.empty()) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  text.clear();
}

}  // namespace tesk::mapcli
