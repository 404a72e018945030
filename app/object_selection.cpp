/*
 * Keeps the list of selected objects and carries a drag from press to release. PressOnObject
 * changes the selection and starts a move, NoteObjectButton records the button, and
 * ObjectSelectionStep ends the move and drops a stale selection. Outlines and status text are read
 * from the same state. Moves and deletes go through the terrain edits inside an undo step, with
 * the mirror in effect.
 */
#include "app/object_selection.h"

#include <algorithm>
#include <vector>

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/editor_edits.h"
#include "app/mode_status.h"
#include "app/options_refresh.h"
#include "core/editor_state.h"
#include "terrain/edit_guides.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

constexpr uint16_t kSelectedObjectColour = 0xFFE0;  // yellow

struct ObjectSelectionState {
  std::vector<MapObject> selected;
  bool moving = false;
  // A move ends in the next ObjectSelectionStep that finds this true, so a release that comes
  // before the press is handled still ends it.
  bool upSinceDown = true;
  PixelPoint from{0, 0};  // map pixels of the press that began the move
  std::string notice;     // why the last move was refused
};
ObjectSelectionState State;

// View pixels plus the scrolled squares at 32 pixels each: x 40 with the origin at column 3 gives
// 40 + 96 = 136.
PixelPoint OnMap(ViewPoint point) {
  return {static_cast<int32_t>(point.x + 32 * View.ViewOrigin.column),
          static_cast<int32_t>(point.y + 32 * View.ViewOrigin.row)};
}

// For doads and fields only the index range is tested, not whether the same object still holds the
// index. Edits that renumber a list must therefore replace or clear the selection.
bool StillThere(MapObject object) {
  switch (object.kind) {
    case MapObjectKind::kDoad:
      return object.index <= DoadList.LastIndex;
    case MapObjectKind::kResourceField:
      return object.index <= ResourceList.LastIndex;
    case MapObjectKind::kStart:
      return PlayerStarts.PlayerStartTable[static_cast<size_t>(object.index)].IsSet();
  }
  return false;
}

void ShowEditedMap() {
  DrawTerrainView(DocumentMap);
  BuildRadarImage(DocumentMap);
}

void FinishMove() {
  State.moving = false;
  const PixelPoint to = OnMap({InputLatch.MouseX, InputLatch.MouseY});
  // Both ends become squares before the subtraction, so crossing a border counts, not the
  // distance: x from 30 to 34 moves one square, from 33 to 60 none. A plain click thus returns
  // before a step is opened.
  const SquarePlace by{to.x / 32 - State.from.x / 32, to.y / 32 - State.from.y / 32};
  if (by == SquarePlace{0, 0}) return;
  std::vector<MapObject> moved;
  const EditStepScope step(EditStepKind::kMoveObjects);
  State.notice = MoveObjects(DocumentMap, State.selected, by, MirrorInEffect(), moved);
  // A refused move keeps the old selection, and the notice becomes the status text.
  if (!State.notice.empty()) return;
  State.selected = moved;
  ShowEditedMap();
}

}  // namespace

bool PressOnObject(ViewPoint press, bool shift) {
  const uint32_t shownPlayer = Tool.ShowAllStartPositions ? 0 : Tool.CurrentPlayer;
  const std::optional<MapObject> object = ObjectAt(DocumentMap, OnMap(press), shownPlayer);
  if (!object) return false;
  State.notice.clear();
  const auto found = std::ranges::find(State.selected, *object);
  if (shift) {
    if (found == State.selected.end()) {
      State.selected.push_back(*object);
    } else {
      State.selected.erase(found);
    }
    return true;
  }
  // Pressing an object that is already selected keeps the whole group, so the drag moves all of
  // it.
  if (found == State.selected.end()) State.selected = {*object};
  State.moving = true;
  State.from = OnMap(press);
  return true;
}

void NoteObjectButton(bool down) {
  State.upSinceDown = !down;
}

void ObjectSelectionStep() {
  // Comes before the test below, so that the test sees the selection the move produced. One
  // missing object drops the whole selection.
  if (State.moving && State.upSinceDown) FinishMove();
  if (Tool.EditMode != kSelectMode || !std::ranges::all_of(State.selected, StillThere)) {
    State.selected.clear();
    State.moving = false;
  }
}

void DrawObjectOutlines(Surface& frame) {
  for (const MapObject object : State.selected) {
    DrawMapBoxOutline(frame, ObjectBox(DocumentMap, object), kSelectedObjectColour);
  }
}

std::string ObjectSelectionStatus() {
  if (!State.notice.empty()) return State.notice;
  if (State.selected.empty()) return "";
  if (State.selected.size() == 1) return "Selected: " + ObjectName(DocumentMap, State.selected[0]);
  return "Selected: " + std::to_string(State.selected.size()) + " objects";
}

bool ObjectsSelected() {
  return !State.selected.empty();
}

bool DeleteSelectedObjects() {
  if (State.selected.empty()) return false;
  {
    // The inner block ends the step as soon as the objects are removed, before the selection is
    // cleared and the view redrawn.
    const EditStepScope step(EditStepKind::kDeleteObjects);
    RemoveObjects(DocumentMap, WithMirrorImages(DocumentMap, State.selected, MirrorInEffect()));
  }
  ClearObjectSelection();
  ShowEditedMap();
  return true;
}

void SelectOnlyObject(MapObject object) {
  // The mode must be Select before the object is stored, or the next ObjectSelectionStep would
  // clear it again.
  if (Tool.EditMode != kSelectMode) {
    Tool.EditMode = kSelectMode;
    RequestOptionsRefresh();
    ShowModeStatus();
  }
  State.notice.clear();
  State.moving = false;
  State.selected = {object};
}

void ClearObjectSelection() {
  State.selected.clear();
  State.moving = false;
  State.notice.clear();
}

}  // namespace tesk
