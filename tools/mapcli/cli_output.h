#pragma once
// What tesk-map tells its caller: exit statuses, error and warning lines on
// standard error, results on standard output.

#include <string>
#include <string_view>

namespace tesk::mapcli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitInvalid = 1;     // check: the map is not valid for the game
inline constexpr int kExitFailed = 1;      // render, new: the output could not be written
inline constexpr int kExitUnreadable = 2;  // the map named on the command line cannot be read
inline constexpr int kExitArtwork = 3;     // render: the editor's artwork does not load
inline constexpr int kExitUsage = 64;      // the command line is wrong
// The status of a command whose standard output or error could not be
// written: 2 for check and diff, where 1 says "not valid" and "different";
// 1 for the others.
int OutputFailedStatus(std::string_view command);

// "tesk-map: " and the text, one line on standard error.
void PrintError(std::string_view text);
void PrintWarning(std::string_view text);
// The text as it is on standard output.
void PrintOutput(std::string_view text);

// Once a command has run: when a write to standard output or error failed
// (or flushing them now fails), says so on standard error where it can and
// returns the command's output-failure status in place of a status that
// would have told of success (or of a difference, an invalid map); otherwise
// returns status.
int FinishOutput(std::string_view command, int status);

// The editor's message boxes (a path too long for the editor) as error
// lines: caption and text.
void RouteMessageBoxesToStandardError();

// A progress line on standard error, for long work on a terminal: each
// step's text with its percentage, rewritten in place when the percentage
// changes, and cleared at the end. Nothing is written when `shown` is false.
struct ProgressLine {
  bool shown = false;
  std::string text;  // the last one written
  void Report(std::string_view step, int done, int total);
  void End();
};

// Whether a progress line may be shown: standard error is a terminal that
// can erase a line (TERM is set and not "dumb").
bool ProgressLineFits();

}  // namespace tesk::mapcli
