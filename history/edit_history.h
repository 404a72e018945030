#pragma once
// Undo and redo of the edits of the map. A step is one user action: a held
// stroke of the hill keys from key down to key up, a paint click, a
// placement, a removal, New Map or Open, a paste, a cut, a delete of a
// selection, a resize or a generated map. What a step changed is found by
// comparing the map with a shadow of it when the step ends (map_shadow.h),
// so the history needs nothing from the edit routines; a step that changed
// nothing is not kept. Undo and redo write the stored words back, so the
// map is exactly what it was, down to the bytes a save writes. The history
// records one map, the one its routines are given: the editor's document.
// The history, its shadow and its store are one per process, on the main
// thread only.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/map_data.h"

namespace tesk {

enum class EditStepKind : uint32_t {
  kRaiseHill,
  kLowerHill,
  kPaintSquare,
  kPlaceDoad,
  kRemoveDoad,
  kPlaceResource,
  kRemoveResource,
  kPlaceStart,
  kNewMap,
  kOpenMap,
  kPasteRegion,
  kCutRegion,
  kDeleteRegion,
  kResizeMap,
  kGenerateMap,
  kMoveObjects,
  kDeleteObjects,
};

// "Raise Hill", "Place Doad", ...
const char* EditStepName(EditStepKind kind);

// Forgets every step; the next step takes the map as it then is as its
// start.
void ResetEditHistory();
// The bound on the memory of the stored steps (256 MB unless set); forgets
// every step. The oldest steps go first when a new one needs room.
void SetEditHistoryBytes(size_t bytes);

// A step of one action: what changes between Begin and End is one step of
// that kind. A held stroke still going on is ended as a step of its own
// first, and goes on as a new one.
void BeginEditStep(const MapData& map, EditStepKind kind);
void EndEditStep(const MapData& map);

// A held stroke: everything it changes until EndHeldStroke is one step.
// Beginning one while one is held changes nothing.
void BeginHeldStroke(const MapData& map, EditStepKind kind);
void EndHeldStroke(const MapData& map);

// The step the next undo or redo acts on.
std::optional<EditStepKind> StepToUndoKind();
std::optional<EditStepKind> StepToRedoKind();

// Take back the last step, or make the last undone one again; false when
// there is none. A held stroke is ended first, so undo takes back what it
// did so far.
bool UndoEditStep(MapData& map);
bool RedoEditStep(MapData& map);

// A number for the map's state: each new step gives a new one, undo and
// redo give back the number the state had. A mark of unsaved changes keeps
// the number of the state last saved and compares.
uint64_t EditGeneration();
// The number the newest step was given: only a new step changes it, undo
// and redo do not.
uint64_t NewestEditGeneration();

}  // namespace tesk
