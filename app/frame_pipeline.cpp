#include "app/frame_pipeline.h"

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/frame_timer.h"
#include "app/input_steps.h"
#include "app/object_selection.h"
#include "app/options_refresh.h"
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

// The terrain, the objects, the overlays and the previews of the editor's
// view into the frame, the terrain drawn into and copied from `terrain`.
void DrawViewSteps(Surface& frame, Surface& terrain) {
  const ViewArea view = EditorView();
  if (View.ViewDirty) {
    View.ViewDirty = false;
    DrawTerrainViewTo(DocumentMap, terrain, view);
  }
  CopyTerrainToFrame(terrain, frame);
  DrawResourceFieldsTo(DocumentMap, frame, view);
  DrawDoadsTo(DocumentMap, frame, view);
  DrawStartMarker(DocumentMap, frame);
  DrawWalkOverlay(DocumentMap, frame);
  DrawAltitudeOverlay(DocumentMap, frame);
  DrawGridLines(frame);
  DrawMirrorLines(frame, MirrorInEffect());
  DrawPaintStrokeGuide(frame);
  DrawReachabilityOverlay(frame);
  DrawDoadPreview(frame);
  DrawResourcePreview(frame);
  DrawStartPreview(frame);
  DrawRhombusCursor(DocumentMap, frame);
  DrawObjectOutlines(frame);
  DrawRegionOutlines(frame);
}

}  // namespace

void RunFrame() {
  if (!Surfaces.SystemBackSurface) return;
  FrameTimerStart();
  LeftClickStep();
  RightClickStep();
  KeyboardStep();
  ObjectSelectionStep();
  RegionStep();
  FollowOptionsAltitudeRange();
  ForgetPointerTrail();
  // At 1:2 and 1:4 the same steps draw the larger view into the zoom frame,
  // which is then reduced into the frame.
  const ViewSurfaces target = ViewSurfacesAt(View.ViewScale);
  DrawViewSteps(*target.frame, *target.terrain);
  if (View.ViewScale != 1) {
    const ViewArea shown = EditorViewAtFullSize();
    ReduceFrame(*target.frame, *Surfaces.SystemBackSurface, View.ViewScale,
                static_cast<int32_t>(32 * shown.columns), static_cast<int32_t>(32 * shown.rows));
  }
  // The font is built on the first frame that shows the overlay.
  if (Tool.TextOverlayOn)
    DrawTextOverlay(DocumentMap, *Surfaces.SystemBackSurface, DefaultGlyphFont(),
                    FrameTimer.FrameTimeText);
  UpdateRadar(DocumentMap);
  FrameTimerStop();
}

}  // namespace tesk
