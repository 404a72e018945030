#pragma once
// The GUI toolkit of the platform layer.

#include <string>
#include <vector>

namespace tesk {

// Starts the toolkit for this process unless it runs already. Fonts (text in
// a drawing context) and windows need it. Given the program's command line,
// the toolkit takes its own options (-display, -platform, -style ...) from
// the arguments before a "--"; every other argument stays for the program.
void StartToolkit(int argc = 0, char** argv = nullptr);

// The arguments the toolkit left, without the program's name and without
// the "--", byte for byte as given. Empty when started without arguments.
std::vector<std::string> ProgramArguments();

}  // namespace tesk
