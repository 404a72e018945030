#include "app/left_recovery_sets.h"

#include <string>

#include "app/autosave.h"
#include "app/document_caption.h"
#include "app/document_edits.h"
#include "app/recovery.h"
#include "app/replaced_map.h"
#include "document/document.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "platform/message_box.h"

namespace tesk {
namespace {

std::string OriginName(const MapOrigin& origin) {
  if (origin.untitled == 1) return "Untitled";
  const std::string path = SetFileName(origin.path, origin.extensionOffset, kIsoTilesExtension);
  return path.substr(path.find_last_of('/') + 1);
}

QuestionButton AskAboutLeftSet(const MapOrigin& origin) {
  const std::string text =
      "The editor did not exit cleanly. The map \u201c" + OriginName(origin) +
      "\u201d, with the changes made until its last autosave, was kept. Restore it?";
  const Question question{
      kEditorTitle,
      text,
      "Restore opens it as a map with unsaved changes, under its own name. Discard deletes "
      "what was kept. Cancel keeps it for the next start.",
      {QuestionButton::kRestore, QuestionButton::kDiscard, QuestionButton::kCancel},
      QuestionButton::kRestore,
      QuestionButton::kCancel};
  return AskQuestion(question);
}

// Opens the left set as the map it was: its name, and unsaved changes.
bool RestoreLeftSet(const LeftRecoverySet& set) {
  const MapSetReport report = OpenMapSetCopy(set.isoTilesFile);
  const std::string message = MapSetReportMessage(report);
  if (!message.empty()) ShowMessageBox(message, kEditorTitle);
  if (!report.pathTaken || !report.setRead) return false;
  SetMapPath(set.origin.path);
  Document.ExtensionOffset = set.origin.extensionOffset;
  Document.UntitledFlag = set.origin.untitled;
  SetMapModified();
  ShowDocumentCaption();
  ShowReplacedMap();
  return true;
}

}  // namespace

void OfferLeftRecoverySets() {
  ForEachLeftRecoverySet([](const LeftRecoverySet& set) {
    const QuestionButton answer = AskAboutLeftSet(set.origin);
    const bool restored = answer == QuestionButton::kRestore && RestoreLeftSet(set);
    // The restored map is safe once this editor's own autosave holds it.
    const bool remove =
        answer == QuestionButton::kDiscard || (restored && (!AutosaveOn() || RunAutosave()));
    return LeftSetOutcome{remove, restored};
  });
}

}  // namespace tesk
