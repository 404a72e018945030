#pragma once
// Values the editor keeps between runs, by name: lists of texts (UTF-8).
// The Qt backend keeps them with QSettings. Until a program chooses where
// they live, nothing is kept: reads find nothing and writes are dropped, so
// tests and tools never touch the user's settings.

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// The user's settings of the editor, in the desktop's configuration folder
// (~/.config/tesk/tesk-mapedit.conf).
void UseUserSettings();
// The settings in a file of their own (tests; an empty path keeps nothing).
void UseSettingsFile(std::string_view path);

std::vector<std::string> ReadSettingList(std::string_view name);
void WriteSettingList(std::string_view name, const std::vector<std::string>& values);

}  // namespace tesk
