#include "platform/file_dialog.h"

#include <utility>

namespace tesk {
namespace {
FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}
}  // namespace

bool ShowFileDialog(const FileDialogRequest& request, std::string& path) {
  if (Handler()) return Handler()(request, path);
  return RunToolkitFileDialog(request, path);
}

void SetFileDialogHandler(FileDialogHandler handler) {
  Handler() = std::move(handler);
}

}  // namespace tesk
