#pragma once
// The editor's command line:
// tesk-mapedit [--continuous] [--autosave-seconds N] [--verbose] [PATH],
// with --help and --version, read before the window system starts, so
// those and a wrong command line need no display. The toolkit's own options
// (-display, -platform, -style ...) are passed over, for it to take when it
// starts. PATH names the map set to open once the editor has started (any
// of its five files); a relative PATH is taken from the working folder.
// After "--" every argument is a path, also one that looks like an option.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

struct EditorCommandLine {
  bool continuous = false;  // --continuous: the loop that never waits (app/frame_pace.h)
  // --autosave-seconds N (app/autosave.h); unset: the default.
  std::optional<uint32_t> autosaveSeconds;
  bool verbose = false;  // --verbose: the debug texts to standard error
  std::vector<std::string> maps;
  // When the editor must not start: what to print (on standard error when
  // toStandardError) and the exit status: 0 after --help and --version, 64
  // for a wrong command line.
  std::optional<int> exitStatus;
  std::string output;
  bool toStandardError = false;
};

// Reads the program's arguments (argv[0] is the program).
EditorCommandLine ReadCommandLine(int argc, char** argv, std::string_view version);

// Opens the first map, as the Open command does; further ones are ignored
// with a note on standard error.
void OpenCommandLineMap(const std::vector<std::string>& maps);

}  // namespace tesk
