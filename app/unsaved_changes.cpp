#include "app/unsaved_changes.h"

#include <map>
#include <string>

#include "app/autosave.h"
#include "app/document_caption.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "history/edit_history.h"

namespace tesk {
namespace {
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
  if (saved != SavedGenerations().end() && saved->second == EditGeneration()) {
    ClearMapModified();
  } else {
    SetMapModified();
  }
  ShowMapState();
}

void ResetSavedGenerations() {
  SavedGenerations() = {{"", 0}};
}

}  // namespace tesk
