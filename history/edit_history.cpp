/*
 * Turns pairs of begin and end calls into undoable steps and moves back and forth over them. A
 * begin call notes the kind; the end call has the map compared with the shadow and hands the
 * differing words to the step store. Undo and redo write one side of a stored step into map and
 * shadow, then move the store's mark. The map is copied whole into the shadow only once after a
 * reset, so an edit made outside such a pair ends up in the next step stored.
 */
#include "history/edit_history.h"

#include <array>

#include "history/map_shadow.h"
#include "history/step_store.h"

namespace tesk {
namespace {

struct EditHistoryState {
  bool shadowTaken = false;
  std::optional<EditStepKind> open;  // between BeginEditStep and EndEditStep
  std::optional<EditStepKind> held;  // between BeginHeldStroke and EndHeldStroke
  uint64_t generation = 0;
  uint64_t lastGeneration = 0;
};

EditHistoryState History;

void TakeShadowOnce(const MapData& map) {
  if (History.shadowTaken) return;
  TakeMapShadow(map);
  History.shadowTaken = true;
}

// A step that replaces the whole map also replaces where it came from.
bool ReplacesTheMap(EditStepKind kind) {
  return kind == EditStepKind::kNewMap || kind == EditStepKind::kOpenMap ||
         kind == EditStepKind::kGenerateMap;
}

// What changed since the shadow, as one step of the kind.
void StoreChangesAs(const MapData& map, EditStepKind kind) {
  const std::span<const uint32_t> changes = TakeMapChanges(map, ReplacesTheMap(kind));
  if (changes.empty()) return;
  StoredStep step;
  step.kind = static_cast<uint32_t>(kind);
  step.generationBefore = History.generation;
  // Numbers are not reused after an undo: with steps 1, 2 and 3 made and 3 undone, generation is 2
  // and the next step gets 4.
  step.generationAfter = History.generation = ++History.lastGeneration;
  StoreStep(step, changes);
}

void EndStrokeSoFar(const MapData& map) {
  if (History.held) StoreChangesAs(map, *History.held);
}

// Undo (to the side before the step) or redo (to the side after it).
bool MoveThroughHistory(MapData& map, ChangeSide side) {
  // Storing the stroke drops the undone steps, so this comes before the lookup: a redo during a
  // stroke that changed something finds nothing.
  EndStrokeSoFar(map);
  const bool back = side == ChangeSide::kBefore;
  const StoredStep* step = back ? StepToUndo() : StepToRedo();
  if (step == nullptr) return false;
  ApplyMapChanges(map, ChangesOf(*step), side);
  History.generation = back ? step->generationBefore : step->generationAfter;
  if (back) {
    MarkStepUndone();
  } else {
    MarkStepRedone();
  }
  return true;
}

std::optional<EditStepKind> KindOf(const StoredStep* step) {
  if (step == nullptr) return std::nullopt;
  return static_cast<EditStepKind>(step->kind);
}

}  // namespace

const char* EditStepName(EditStepKind kind) {
  // Indexed by the enum's value, so the names must keep the order of EditStepKind.
  static constexpr std::array<const char*, 17> kNames = {
      "Raise Hill",
      "Lower Hill",
      "Paint Square",
      "Place Doad",
      "Remove Doad",
      "Place Resource Field",
      "Remove Resource Field",
      "Place Start Position",
      "New Map",
      "Open Map",
      "Paste",
      "Cut",
      "Delete Selection",
      "Resize Map",
      "Generate Map",
      "Move Objects",
      "Delete Objects",
  };
  return kNames[static_cast<size_t>(kind)];
}

void ResetEditHistory() {
  ClearStoredSteps();
  // This also drops an open step or held stroke, and the generations start again from 0.
  History = EditHistoryState{};
}

void SetEditHistoryBytes(size_t bytes) {
  // Unlike a reset, this leaves the generation numbers and the shadow as they are.
  SetStoredStepBytes(bytes);
}

void BeginEditStep(const MapData& map, EditStepKind kind) {
  TakeShadowOnce(map);
  EndStrokeSoFar(map);
  // A save since the last step changed the path: not a change of this one.
  TakeFileIdentityIntoShadow();
  History.open = kind;
}

void EndEditStep(const MapData& map) {
  if (!History.open) return;
  StoreChangesAs(map, *History.open);
  History.open.reset();
}

void BeginHeldStroke(const MapData& map, EditStepKind kind) {
  if (History.held) return;
  TakeShadowOnce(map);
  TakeFileIdentityIntoShadow();
  History.held = kind;
}

void EndHeldStroke(const MapData& map) {
  EndStrokeSoFar(map);
  History.held.reset();
}

std::optional<EditStepKind> StepToUndoKind() {
  return KindOf(StepToUndo());
}

std::optional<EditStepKind> StepToRedoKind() {
  return KindOf(StepToRedo());
}

bool UndoEditStep(MapData& map) {
  return MoveThroughHistory(map, ChangeSide::kBefore);
}

bool RedoEditStep(MapData& map) {
  return MoveThroughHistory(map, ChangeSide::kAfter);
}

uint64_t EditGeneration() {
  return History.generation;
}

uint64_t NewestEditGeneration() {
  return History.lastGeneration;
}

}  // namespace tesk
