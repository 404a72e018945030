#include "app/left_recovery_sets.h"

#include <array>
#include <ctime>
#include <string>

#include "app/autosave.h"
#include "app/document_caption.h"
#include "app/document_edits.h"
#include "app/recovery.h"
#include "app/replaced_map.h"
#include "document/document.h"
#include "document/map_file_kinds.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "document/map_plausibility.h"
#include "document/modified_flag.h"
#include "platform/message_box.h"

namespace tesk {
namespace {

std::string OriginName(const MapOrigin& origin) {
  if (origin.untitled == 1) return "Untitled";
  const std::string path = SetFileName(origin.path, origin.extensionOffset, kIsoTilesExtension);
  return path.substr(path.find_last_of('/') + 1);
}

// Where a kind's file is in a look at a set.
size_t LookIndex(std::string_view extension) {
  return static_cast<size_t>(&MapFileKindOf(extension) - kMapFileKinds.data());
}

// Word i of a file's header, little-endian.
uint32_t HeaderWord(const MapFileLook& file, size_t i) {
  uint32_t word = 0;
  for (size_t b = 0; b < 4; ++b) word |= uint32_t{file.header[4 * i + b]} << (8 * b);
  return word;
}

// " (W x H squares)" from the kept set's terrain file, when that counts as
// read; else nothing.
std::string KeptSize(const MapSetLook& look, const MapSetVerdicts& verdicts) {
  const size_t at = LookIndex(kTerrainExtension);
  if (!verdicts[at].countsAsRead) return "";
  const MapFileLook& terrain = look[at];
  return " (" + std::to_string(HeaderWord(terrain, 1)) + " x " +
         std::to_string(HeaderWord(terrain, 2)) + " squares)";
}

// " at 14:05 on 2027-01-03", local time, from when the autosave last wrote
// the kept .isotiles file.
std::string KeptWhen(const MapSetLook& look) {
  const MapFileLook& isoTiles = look[LookIndex(kIsoTilesExtension)];
  if (!isoTiles.facts.regular) return "";
  const auto seconds = static_cast<std::time_t>(isoTiles.facts.modified);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return "";
  std::array<char, 32> text{};
  const size_t length = std::strftime(text.data(), text.size(), " at %H:%M on %Y-%m-%d", &local);
  return std::string(text.data(), length);
}

QuestionButton AskAboutLeftSet(const LeftRecoverySet& set) {
  const MapSetLook look = LookAtMapSet(set.isoTilesFile, ExtensionOffsetOf(set.isoTilesFile));
  const std::string text = "The editor did not exit cleanly. The map \u201c" +
                           OriginName(set.origin) + "\u201d" + KeptSize(look, JudgeMapSet(look)) +
                           ", with the changes made until its last autosave" + KeptWhen(look) +
                           ", was kept. Restore it?";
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
    const QuestionButton answer = AskAboutLeftSet(set);
    const bool restored = answer == QuestionButton::kRestore && RestoreLeftSet(set);
    // The restored map is safe once this editor's own autosave holds it.
    const bool remove =
        answer == QuestionButton::kDiscard || (restored && (!AutosaveOn() || RunAutosave()));
    return LeftSetOutcome{remove, restored};
  });
}

}  // namespace tesk
