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

// "tesk-map: " and the text, one line on standard error.
void PrintError(std::string_view text);
void PrintWarning(std::string_view text);
// The text as it is on standard output.
void PrintOutput(std::string_view text);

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

// Whether standard error is a terminal.
bool ErrorIsTerminal();

}  // namespace tesk::mapcli
