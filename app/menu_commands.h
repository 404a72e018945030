#pragma once
// The commands of menu 600.

#include <cstdint>

namespace tesk {

// Runs the command of a menu identifier; other identifiers do nothing.
void OnMenuCommand(uint32_t identifier);

}  // namespace tesk
