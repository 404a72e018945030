/*
 * Builds the caption afresh from the document's state on each call, so no second copy here can
 * fall out of step.
 */
#include "app/document_caption.h"

#include "document/document.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "platform/window_caption.h"

namespace tesk {

std::string DocumentCaption() {
  std::string caption(kEditorTitle);
  caption += " - ";
  // Only a flag of exactly 1 shows "Untitled".
  caption += Document.UntitledFlag == 1 ? "Untitled" : MapPathWithExtension(kIsoTilesExtension);
  if (IsMapModified()) caption += '*';
  return caption;
}

void ShowDocumentCaption() {
  const std::string caption = DocumentCaption();
  if (caption != MainWindowCaption()) SetMainWindowCaption(caption);
}

}  // namespace tesk
