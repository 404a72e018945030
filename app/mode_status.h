#pragma once
// The status bar's last part: the edit mode and its item ("Terrain:
// Sulphur", "Doads: Tree 1", "Players: Player 03 - Red"), shown whenever a
// key, the Options dialog or a new map changes them.

#include <cstdint>
#include <string_view>

namespace tesk {

// The last part, after the five of the mouse and the cell under it and the
// map's problems.
inline constexpr uint32_t kModeStatusPart = 6;

// The text, in a buffer of this module (valid until the next call, ended
// by a zero).
std::string_view ModeStatusText();
// Writes ModeStatusText into its part of the status bar.
void ShowModeStatus();

}  // namespace tesk
