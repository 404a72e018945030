#pragma once
// The open and save dialogs. The toolkit's own dialog runs unless a handler
// is installed; tests install one that returns a chosen path.
//
// A dialog starts in the folder of the proposed name when that name has
// one (the current map set's folder); a bare name starts in the folder of
// the last chosen path (kept between runs, platform/settings), else in the
// user's home folder.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tesk {

struct FileDialogFilter {
  std::string_view text;     // shown in the dialog, e.g. "All Files (*.*)"
  std::string_view pattern;  // e.g. "*.*"
};

enum class FileDialogKind { kOpen, kSave };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::kOpen;
  std::string_view title;
  std::span<const FileDialogFilter> filters;
  uint32_t selectedFilter = 1;        // 1 is the first entry
  std::string_view initialName;       // the proposed file name or path
  std::string_view defaultExtension;  // added to a typed name without one
};

// Shows the dialog; true with the chosen path, false if it was cancelled.
// The open dialog accepts existing files only; the save dialog also accepts
// a new name in an existing folder. The handler or the toolkit's dialog gets
// the request with initialName in its starting folder.
bool ShowFileDialog(const FileDialogRequest& request, std::string& path);

// The name under which the folder of the last chosen path is kept.
inline constexpr std::string_view kLastDialogFolderSetting = "LastFolder";

using FileDialogHandler = std::function<bool(const FileDialogRequest&, std::string& path)>;
// Replaces the dialog; an empty function restores the toolkit's dialog.
void SetFileDialogHandler(FileDialogHandler handler);

// The toolkit's dialog (platform/qt); false when no application is running.
bool RunToolkitFileDialog(const FileDialogRequest& request, std::string& path);
// The user's home folder, as the desktop names it.
std::string UserHomeFolder();

}  // namespace tesk
