#pragma once
// File > Recent Maps: the last sets opened or saved, newest first, kept
// between runs (platform/settings). Each is named by the absolute path of
// its .isotiles file; choosing one opens it, and one that is no longer
// there is taken off the list with a message.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace tesk {

inline constexpr size_t kRecentMapCount = 8;
inline constexpr std::string_view kRecentMapsSetting = "RecentMaps";

std::vector<std::string> RecentMaps();
// The set of this .isotiles path (made absolute) goes to the top of the
// list, when the file is there; the list keeps its newest eight.
void NoteRecentMap(std::string_view path);
// The set the document names, as the list names it.
std::string CurrentMapSetPath();
// Fills the submenu of the window's menu from the list.
void ShowRecentMaps(WindowHandle window);
// The command of entry index (0 the newest).
void OpenRecentMap(size_t index);

}  // namespace tesk
