#pragma once
// The editor's command line: tesk-mapedit [PATH] opens the map set of PATH
// (any of its five files) once the editor has started. A relative PATH is
// taken from the working folder; the launcher and scripts/run, which change
// the working folder to the program's, make it absolute first.

#include <string>
#include <vector>

namespace tesk {

// The arguments the toolkit left (ProgramArguments): the first names the
// map; further ones are ignored with a note on standard error.
void OpenCommandLineMap(const std::vector<std::string>& arguments);

}  // namespace tesk
