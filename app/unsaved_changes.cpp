/*
 * Tells whether the map in memory matches its files by comparing the edit history's generation
 * with the one noted for its file set. Edits set the modified flag, steps that end unmodified note
 * the current generation, and undo and redo set or clear the flag from that note.
 * SettleUnsavedChanges asks its question only while the flag is set.
 */
#include "app/unsaved_changes.h"

#include <map>
#include <string>

#include "app/autosave.h"
#include "app/document_caption.h"
#include "app/file_commands.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "history/edit_history.h"
#include "platform/message_box.h"

namespace tesk {
namespace {
std::string_view Moment(MapDrop drop) {
  switch (drop) {
    case MapDrop::kExit:
      return "closing";
    case MapDrop::kNewMap:
      return "starting a new map";
    case MapDrop::kOpen:
      return "opening another map";
  }
  return "";
}
// The generation at which each set's files last held the map, by the set's
// .isotiles name; "" for the map without a name, clean at start-up.
std::map<std::string, uint64_t>& SavedGenerations() {
  static std::map<std::string, uint64_t> generations{{"", 0}};
  return generations;
}

std::string SetKey() {
  return Document.UntitledFlag == 1 ? std::string() : MapPathWithExtension(kIsoTilesExtension);
}
}  // namespace

void NoteMapEdited() {
  const bool markShown = IsMapModified();
  SetMapModified();
  // Only the first edit changes the caption; edits allocate nothing.
  if (!markShown) ShowDocumentCaption();
}

void ShowMapState() {
  NoteEditStepEnded();
  ShowDocumentCaption();
  DropRecoveryOfSavedMap();
}

void NoteEditStepEnded() {
  if (!IsMapModified()) SavedGenerations()[SetKey()] = EditGeneration();
}

void NoteHistoryMoved() {
  const auto saved = SavedGenerations().find(SetKey());
  // With 5 noted, an undo back to generation 5 clears the flag and one to 4 sets it; a set with no
  // note counts as modified.
  if (saved != SavedGenerations().end() && saved->second == EditGeneration()) {
    ClearMapModified();
  } else {
    SetMapModified();
  }
  // Comes after the flag is settled, because the generation is noted only for an unmodified map.
  ShowMapState();
}

void ResetSavedGenerations() {
  SavedGenerations() = {{"", 0}};
}

std::string MapNameForQuestions() {
  if (Document.UntitledFlag == 1) return "Untitled";
  const std::string path = MapPathWithExtension(kIsoTilesExtension);
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  return path.substr(path.find_last_of('/') + 1);
}

bool SettleUnsavedChanges(MapDrop drop) {
  if (!IsMapModified()) return true;
  const std::string text = "Save the changes to the map \u201c" + MapNameForQuestions() +
                           "\u201d before " + std::string(Moment(drop)) + "?";
  const Question question{
      kEditorTitle,
      text,
      "If you don't save, the changes since the last save are lost.",
      {QuestionButton::kSave, QuestionButton::kDiscard, QuestionButton::kCancel},
      QuestionButton::kSave,
      QuestionButton::kCancel};
  switch (AskQuestion(question)) {
    case QuestionButton::kSave:
      // A false result from the save also stops the command.
      return SaveMap();
    case QuestionButton::kDiscard:
      return true;
    default:
      return false;
  }
}

}  // namespace tesk
