#include "app/startup_state.h"

#include "app/frame_pace.h"
#include "app/frame_timer.h"
#include "app/map_problems.h"
#include "app/problems_window.h"
#include "app/reachability_overlay.h"
#include "app/shell_state.h"
#include "app/view_navigation.h"
#include "app/view_scrolling.h"
#include "app/view_zoom.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "document/document.h"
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
  ResetMapModule();
  ResetEditorState();
  ResetDoadList();
  ResetResourceList();
  ResetPlayerStarts();
  ResetDocumentState();
  ResetRadarState();
  ResetEditHistory();
  ReleaseDisplay();
  ResetSpriteSlots();
  ResetFrameTimer();
  ResetHeldKeys();
  ResetShellState();
  ResetViewExtent();
  ResetViewNavigation();
  ResetViewZoom();
  ResetPlayerMarkers();
  ResetMapProblems();
  ResetProblemsWindow();
  ResetReachabilityOverlay();
  SetFramePace(FramePace::OnChange);
}

}  // namespace tesk
