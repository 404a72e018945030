/*
 * Keeps the list of recent map sets in the settings and mirrors it in a submenu. The settings hold
 * the only copy: RecentMaps reads it afresh on each call, and KeepRecentMaps writes it back and
 * refills the menu in one go, so the two stay in step. Opening an entry ends in NoteRecentMap,
 * which moves it to the top.
 */
#include "app/recent_maps.h"

#include <algorithm>
#include <filesystem>

#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/replaced_map.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "app/unsaved_question.h"
#include "document/document.h"
#include "platform/message_box.h"
#include "platform/settings.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

void KeepRecentMaps(std::vector<std::string> maps) {
  if (maps.size() > kRecentMapCount) maps.resize(kRecentMapCount);
  WriteSettingList(kRecentMapsSetting, maps);
  ShowRecentMaps(Shell.MainWindow);
}

std::vector<std::string> Without(std::vector<std::string> maps, const std::string& path) {
  maps.erase(std::remove(maps.begin(), maps.end(), path), maps.end());
  return maps;
}

// "&1 desert.isotiles (/home/me/maps)"; an ampersand of the path is shown
// as itself, not as a mnemonic.
std::string MenuText(size_t index, const std::string& path) {
  const fs::path file(path);
  std::string text = "&" + std::to_string(index + 1) + " " + file.filename().string() + " (" +
                     file.parent_path().string() + ")";
  std::string escaped;
  // The ampersand at index 0 is the mnemonic mark and stays single; later ones are doubled, so "&1
  // a&b.isotiles" becomes "&1 a&&b.isotiles".
  for (size_t i = 0; i < text.size(); ++i) {
    escaped += text[i];
    if (text[i] == '&' && i > 0) escaped += '&';
  }
  return escaped;
}

}  // namespace

std::vector<std::string> RecentMaps() {
  std::vector<std::string> maps = ReadSettingList(kRecentMapsSetting);
  // A stored list may be longer than the limit, so it is cut on reading too.
  if (maps.size() > kRecentMapCount) maps.resize(kRecentMapCount);
  return maps;
}

void NoteRecentMap(std::string_view path) {
  std::error_code error;
  // The normal form lets "maps/../a.isotiles" and "a.isotiles" match as one entry; links are not
  // resolved.
  const fs::path absolute = fs::absolute(fs::path(path), error).lexically_normal();
  if (error || !fs::is_regular_file(absolute, error)) return;
  // Taken out before it is put in front, so a map opened twice is listed once.
  std::vector<std::string> maps = Without(RecentMaps(), absolute.string());
  maps.insert(maps.begin(), absolute.string());
  KeepRecentMaps(std::move(maps));
}

std::string CurrentMapSetPath() {
  return MapPathWithExtension("isotiles");
}

void ShowRecentMaps(WindowHandle window) {
  const std::vector<std::string> maps = RecentMaps();
  std::vector<std::string> texts;
  std::vector<MenuItemTemplate> items;
  // The items point into these strings, so texts is filled completely first: growing it later
  // could move the strings and leave dangling pointers.
  for (size_t i = 0; i < maps.size(); ++i) texts.push_back(MenuText(i, maps[i]));
  for (size_t i = 0; i < maps.size(); ++i) {
    items.push_back({kMenuRecentMapFirst + static_cast<uint32_t>(i), texts[i].c_str()});
  }
  SetSubmenuItems(window, kMenuRecentMaps, items);
}

void OpenRecentMap(size_t index) {
  const std::vector<std::string> maps = RecentMaps();
  if (index >= maps.size()) return;
  const std::string path = maps[index];
  std::error_code error;
  // Checked before the unsaved changes are settled, so that a missing file does not cost the user
  // that question.
  if (!fs::is_regular_file(path, error)) {
    KeepRecentMaps(Without(maps, path));
    ShowMessageBox(
        "The map " + path + " is no longer there; it has been taken off the Recent Maps list.",
        kEditorTitle);
    return;
  }
  if (!SettleUnsavedChanges(MapDrop::kOpen)) return;
  const EditStepScope step(EditStepKind::kOpenMap);
  if (!OpenMapAt(path)) return;
  ShowReplacedMap();
  NoteRecentMap(path);
}

}  // namespace tesk
