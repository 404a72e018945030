#include "tools/mapcli/cli_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/message_box.h"

namespace tesk::mapcli {
namespace {
// The first failed write to each stream, as errno gave it (0: none).
int outputError = 0;
int errorStreamError = 0;

// Flushes stream; a failure is kept in failure (the first one only).
void Flush(std::FILE* stream, int& failure) {
  if ((std::fflush(stream) != 0 || std::ferror(stream) != 0) && failure == 0) {
    failure = errno != 0 ? errno : EIO;
  }
}

void WriteLine(std::FILE* stream, std::string_view prefix, std::string_view text) {
  errno = 0;
  std::fprintf(stream, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
               static_cast<int>(text.size()), text.data());
  Flush(stream, stream == stderr ? errorStreamError : outputError);
}
}  // namespace

void PrintError(std::string_view text) {
  WriteLine(stderr, "tesk-map: ", text);
}

void PrintWarning(std::string_view text) {
  WriteLine(stderr, "tesk-map: warning: ", text);
}

void PrintOutput(std::string_view text) {
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stdout);
  Flush(stdout, outputError);
}

int OutputFailedStatus(std::string_view command) {
  return command == "check" || command == "diff" ? 2 : 1;
}

int FinishOutput(std::string_view command, int status) {
  errno = 0;
  Flush(stdout, outputError);
  Flush(stderr, errorStreamError);
  if (outputError == 0 && errorStreamError == 0) return status;
  const bool output = outputError != 0;
  const std::string message =
      std::string("tesk-map: ") + (output ? "standard output" : "standard error") +
      " could not be written: " + std::strerror(output ? outputError : errorStreamError) + "\n";
  if (errorStreamError == 0) {
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
  }
  const int failed = OutputFailedStatus(command);
  // A status that told of success, of a difference or of an invalid map would
  // claim an outcome the caller never saw.
  return status == kExitOk || (failed == 2 && status == 1) ? failed : status;
}

void RouteMessageBoxesToStandardError() {
  SetMessageBoxHandler([](std::string_view text, std::string_view caption) {
    PrintError(std::string(caption) + " " + std::string(text));
  });
}

bool ProgressLineFits() {
  const char* term = std::getenv("TERM");
  return isatty(STDERR_FILENO) == 1 && term != nullptr && *term != '\0' &&
         std::string_view(term) != "dumb";
}

void ProgressLine::Report(std::string_view step, int done, int total) {
  if (!shown || total <= 0) return;
  const std::string line = std::string(step) + " " + std::to_string(100 * done / total) + "%";
  if (line == text) return;
  text = line;
  // Back to the line's start, the text, and the rest of the line cleared.
  std::fprintf(stderr, "\rtesk-map: %s\033[K", text.c_str());
  Flush(stderr, errorStreamError);
}

void ProgressLine::End() {
  if (!shown || text.empty()) return;
  std::fputs("\r\033[K", stderr);
  Flush(stderr, errorStreamError);
  text.clear();
}

}  // namespace tesk::mapcli
