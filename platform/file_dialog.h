#pragma once
// The open and save dialogs. The toolkit's own dialog runs unless a handler
// is installed; tests install one that returns a chosen path.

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
// a new name in an existing folder.
bool ShowFileDialog(const FileDialogRequest& request, std::string& path);

using FileDialogHandler = std::function<bool(const FileDialogRequest&, std::string& path)>;
// Replaces the dialog; an empty function restores the toolkit's dialog.
void SetFileDialogHandler(FileDialogHandler handler);

// The toolkit's dialog (platform/qt); false when no application is running.
bool RunToolkitFileDialog(const FileDialogRequest& request, std::string& path);

}  // namespace tesk
