#pragma once
// The editor's command line:
// tesk-mapedit [--continuous] [--autosave-seconds N] [PATH]. PATH names
// the map set to open once the editor has started (any of its five files);
// a relative PATH is taken from the working folder, which the launcher and
// scripts/run, as they change it to the program's, have made absolute
// first. After "--" every argument is a path, also one that looks like an
// option.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

struct EditorCommandLine {
  bool continuous = false;  // --continuous: the loop that never waits (app/frame_pace.h)
  // --autosave-seconds N (app/autosave.h); unset: the default.
  std::optional<uint32_t> autosaveSeconds;
  std::vector<std::string> maps;
  std::string error;  // a wrong option value: the editor does not start
};

// Reads the arguments the toolkit left (ProgramArguments); an unknown option
// is ignored with a note on standard error.
EditorCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// Opens the first map, as the Open command does; further ones are ignored
// with a note on standard error.
void OpenCommandLineMap(const std::vector<std::string>& maps);

}  // namespace tesk
