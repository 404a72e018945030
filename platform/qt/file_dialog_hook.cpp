/*
 * Shows a file dialog through a replaceable handler, or through the toolkit's own dialog when none
 * is set. A bare proposed name is first placed in the folder kept in the settings, and a
 * successful choice updates that folder for the next call. The handler is shared by all callers.
 */
#include <filesystem>
#include <utility>

#include "platform/file_dialog.h"
#include "platform/settings.h"

namespace tesk {
namespace {
FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

// The proposed name in the folder the dialog starts in.
std::string StartingPath(std::string_view proposed) {
  const std::filesystem::path name(proposed);
  if (name.has_parent_path()) return std::string(proposed);
  const std::vector<std::string> kept = ReadSettingList(kLastDialogFolderSetting);
  std::error_code error;
  // The error code overload keeps an unreadable folder from throwing; it then counts as absent and
  // the home folder is used.
  const bool keptFolderExists =
      !kept.empty() && !kept.front().empty() && std::filesystem::is_directory(kept.front(), error);
  const std::filesystem::path folder = keptFolderExists ? kept.front() : UserHomeFolder();
  return (folder / name).string();
}

void KeepFolderOf(const std::string& chosen) {
  std::error_code error;
  // Made absolute first, since a bare name has no parent folder to keep.
  const std::filesystem::path folder = std::filesystem::absolute(chosen, error).parent_path();
  if (!error) WriteSettingList(kLastDialogFolderSetting, {folder.string()});
}
}  // namespace

bool ShowFileDialog(const FileDialogRequest& request, std::string& path) {
  const std::string start = StartingPath(request.initialName);
  FileDialogRequest started = request;
  started.initialName = start;
  const bool chosen = Handler() ? Handler()(started, path) : RunToolkitFileDialog(started, path);
  if (chosen) KeepFolderOf(path);
  return chosen;
}

void SetFileDialogHandler(FileDialogHandler handler) {
  Handler() = std::move(handler);
}

}  // namespace tesk
