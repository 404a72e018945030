#include "app/document_caption.h"

#include "document/document.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "platform/window_caption.h"

namespace tesk {
namespace {
std::string& ShownCaption() {
  static std::string shown;
  return shown;
}
}  // namespace

std::string DocumentCaption() {
  std::string caption(kEditorTitle);
  caption += " - ";
  caption += Document.UntitledFlag == 1 ? "Untitled" : MapPathWithExtension(kIsoTilesExtension);
  if (IsMapModified()) caption += '*';
  return caption;
}

void ShowDocumentCaption() {
  std::string caption = DocumentCaption();
  if (caption == ShownCaption()) return;
  SetMainWindowCaption(caption);
  ShownCaption() = std::move(caption);
}

void ResetDocumentCaption() {
  ShownCaption().clear();
}

}  // namespace tesk
