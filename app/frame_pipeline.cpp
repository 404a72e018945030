#include "app/frame_pipeline.h"

#include <utility>

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/frame_timer.h"
#include "app/input_steps.h"
#include "app/pointer_trail.h"
#include "app/reachability_overlay.h"
#include "app/region_editing.h"
#include "app/stroke_steps.h"
#include "core/editor_state.h"
#include "platform/toolkit.h"
#include "render/frame_reduction.h"
#include "render/surface_set.h"
#include "terrain/edit_guides.h"
#include "terrain/mirror.h"
#include "terrain/object_drawing.h"
#include "terrain/overlays.h"
#include "terrain/terrain_image.h"
#include "terrain/text_overlay.h"

namespace tesk {
namespace {

// The terrain, the objects, the overlays and the previews of the view into
// SystemBackSurface, the terrain from ViewTerrainSurface.
void DrawViewSteps() {
  if (View.ViewDirty) {
    View.ViewDirty = false;
    DrawTerrainView(DocumentMap);
  }
  CopyTerrainToFrame();
  DrawResourceFields(DocumentMap);
  DrawDoads(DocumentMap);
  DrawStartMarker(DocumentMap);
  DrawWalkOverlay(DocumentMap);
  DrawAltitudeOverlay(DocumentMap);
  DrawGridLines();
  DrawMirrorLines(MirrorInEffect());
  DrawPaintStrokeGuide();
  DrawReachabilityOverlay();
  DrawDoadPreview(DocumentMap, MirrorInEffect());
  DrawResourcePreview(DocumentMap, MirrorInEffect());
  DrawStartPreview(DocumentMap, MirrorInEffect());
  DrawRhombusCursor(DocumentMap);
  DrawRegionOutlines();
}

// At 1:2 and 1:4 the same steps draw the larger view into the zoom frame,
// which stands in for the frame meanwhile (the terrain is already in the
// zoom terrain surface, terrain/terrain_view.h); the result is reduced into
// the frame.
void DrawZoomedViewSteps() {
  std::swap(Surfaces.SystemBackSurface, Surfaces.ZoomFrameSurface);
  DrawViewSteps();
  std::swap(Surfaces.SystemBackSurface, Surfaces.ZoomFrameSurface);
  const ViewArea shown = EditorViewAtFullSize();
  ReduceFrame(*Surfaces.ZoomFrameSurface, *Surfaces.SystemBackSurface, View.ViewScale,
              static_cast<int32_t>(32 * shown.columns), static_cast<int32_t>(32 * shown.rows));
}

}  // namespace

void RunFrame() {
  if (!Surfaces.SystemBackSurface) return;
  FrameTimerStart();
  LeftClickStep();
  RightClickStep();
  KeyboardStep();
  RegionStep();
  ForgetPointerTrail();
  if (View.ViewScale == 1) {
    DrawViewSteps();
  } else {
    DrawZoomedViewSteps();
  }
  // The font is built on the first frame that shows the overlay.
  if (Tool.TextOverlayOn)
    DrawTextOverlay(DocumentMap, DefaultGlyphFont(), FrameTimer.FrameTimeText);
  UpdateRadar(DocumentMap);
  FrameTimerStop();
}

}  // namespace tesk
