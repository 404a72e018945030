/*
 * Returns the editor to its starting values by calling the reset of one module after another. It
 * holds no state of its own, so a module that gains state to be reset needs its call added here.
 */
#include "app/startup_state.h"

#include "app/autosave.h"
#include "app/document_map.h"
#include "app/frame_pace.h"
#include "app/frame_timer.h"
#include "app/map_problems.h"
#include "app/object_selection.h"
#include "app/pointer_trail.h"
#include "app/problems_window.h"
#include "app/reachability_overlay.h"
#include "app/recovery.h"
#include "app/region_editing.h"
#include "app/shell_state.h"
#include "app/stroke_steps.h"
#include "app/unsaved_changes.h"
#include "app/view_navigation.h"
#include "app/view_scrolling.h"
#include "app/view_zoom.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/document.h"
#include "document/modified_flag.h"
#include "history/edit_history.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/player_markers.h"
#include "terrain/terrain_image.h"

namespace tesk {

void ResetEditorToStartupState() {
  ClearGridsAndSettings(DocumentMap);
  ResetEditorState();
  ResetDoadList(DocumentMap);
  ResetResourceList(DocumentMap);
  ResetPlayerStarts(DocumentMap);
  ResetDocumentState();
  ResetModifiedFlag();
  // Leaves generation 0 as the one clean generation of the map without a name.
  ResetSavedGenerations();
  EndRecoverySession();
  ResetAutosave();
  ResetRadarState();
  ResetEditHistory();
  ReleaseDisplay();
  ResetSpriteSlots();
  ResetFrameTimer();
  ResetHeldKeys();
  ResetShellState();
  ForgetPointerTrail();
  // Drops a paint stroke in progress: a dragged rectangle is not filled.
  ResetStrokes();
  // The page goes back to 25 by 18 squares.
  ResetViewExtent();
  ResetViewNavigation();
  // Clears only the wheel turn left over from zooming; this call does not touch the scale.
  ResetViewZoom();
  ResetPlayerMarkers();
  ResetMapProblems();
  ResetProblemsWindow();
  ResetReachabilityOverlay();
  ResetRegionEditing();
  ClearObjectSelection();
  NoteObjectButton(false);
  SetFramePace(FramePace::OnChange);
}

}  // namespace tesk
