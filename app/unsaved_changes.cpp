#include "app/unsaved_changes.h"

#include <map>
#include <set>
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
// .isotiles name.
std::map<std::string, uint64_t>& SavedGenerations() {
  static std::map<std::string, uint64_t> generations;
  return generations;
}
// The generations at which the map without a name was as New Map or the
// start-up made it: all of them stay clean, as no file was written since.
std::set<uint64_t>& CleanUntitledGenerations() {
  static std::set<uint64_t> generations{0};
  return generations;
}
// The file identity each save left at its generation: a save after New Map
// or Open names the state that the step made (the step itself keeps the
// identity it ended with), so undo and redo across the step come back to it.
std::map<uint64_t, DocumentState>& IdentityAtGeneration() {
  static std::map<uint64_t, DocumentState> identities;
  return identities;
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

void NoteSavedIdentity() {
  IdentityAtGeneration()[EditGeneration()] = Document;
}

void NoteEditStepEnded() {
  if (IsMapModified()) return;
  const std::string key = SetKey();
  if (key.empty()) {
    CleanUntitledGenerations().insert(EditGeneration());
  } else {
    SavedGenerations()[key] = EditGeneration();
  }
}

void NoteHistoryMoved() {
  const auto identity = IdentityAtGeneration().find(EditGeneration());
  if (identity != IdentityAtGeneration().end()) Document = identity->second;
  const std::string key = SetKey();
  const auto saved = SavedGenerations().find(key);
  if (key.empty() ? CleanUntitledGenerations().contains(EditGeneration())
                  : saved != SavedGenerations().end() && saved->second == EditGeneration()) {
    ClearMapModified();
  } else {
    SetMapModified();
  }
  ShowMapState();
}

void ResetSavedGenerations() {
  SavedGenerations().clear();
  CleanUntitledGenerations() = {0};
  IdentityAtGeneration().clear();
}

}  // namespace tesk
