#include "app/frame_pipeline.h"

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/frame_timer.h"
#include "app/input_steps.h"
#include "app/kept_view_layers.h"
#include "app/object_selection.h"
#include "app/options_refresh.h"
#include "app/overlay_layer.h"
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
// view into the frame, the terrain drawn into and copied from `terrain`,
// the guides, cursors and outlines into `overlays` (the frame itself at
// 1:1, in the same order as ever). At 1:1 the layers up to the grid lines
// come from the kept ones when nothing they show has changed; everything
// after them moves and is drawn every frame.
void DrawViewSteps(Surface& frame, Surface& terrain, Surface& overlays) {
  const ViewArea view = EditorView();
  const bool terrainDrawn = View.ViewDirty;
  if (View.ViewDirty) {
    View.ViewDirty = false;
    DrawTerrainViewTo(DocumentMap, terrain, view);
  }
  const bool keeps = View.ViewScale == 1;
  if (!keeps || !RestoreKeptViewLayers(DocumentMap, frame, terrainDrawn)) {
    CopyTerrainToFrame(terrain, frame);
    DrawResourceFieldsTo(DocumentMap, frame, view);
    DrawDoadsTo(DocumentMap, frame, view);
    DrawStartMarker(DocumentMap, frame);
    DrawWalkOverlay(DocumentMap, frame);
    DrawAltitudeOverlay(DocumentMap, frame);
    DrawGridLines(frame);
    if (keeps) KeepViewLayersIfSteady(frame);
  }
  DrawMirrorLines(overlays, MirrorInEffect());
  DrawPaintStrokeGuide(overlays);
  DrawReachabilityOverlay(frame, overlays);
  DrawDoadPreview(DocumentMap, frame, MirrorInEffect());
  DrawResourcePreview(DocumentMap, frame, MirrorInEffect());
  DrawStartPreview(DocumentMap, frame, MirrorInEffect());
  DrawRhombusCursor(DocumentMap, overlays);
  DrawObjectOutlines(overlays);
  DrawFloatingCopy(frame);
  DrawRegionOutlines(overlays);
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
  // At 1:2 and 1:4 the overlays go into a layer of their own, brought onto
  // the shown frame after the reduction; without the layer they are drawn
  // and reduced with the frame.
  Surface* layer = View.ViewScale == 1 ? nullptr : EmptyOverlayLayer(*target.frame);
  DrawViewSteps(*target.frame, *target.terrain, layer != nullptr ? *layer : *target.frame);
  if (View.ViewScale != 1) {
    const ViewArea shown = EditorViewAtFullSize();
    const auto width = static_cast<int32_t>(32 * shown.columns);
    const auto height = static_cast<int32_t>(32 * shown.rows);
    ReduceFrame(*target.frame, *Surfaces.SystemBackSurface, View.ViewScale, width, height);
    if (layer != nullptr)
      BringOverlaysOnto(*Surfaces.SystemBackSurface, View.ViewScale, width, height);
  }
  // The font is built on the first frame that shows the overlay.
  if (Tool.TextOverlayOn)
    DrawTextOverlay(DocumentMap, *Surfaces.SystemBackSurface, DefaultGlyphFont(),
                    FrameTimer.FrameTimeText);
  UpdateRadar(DocumentMap);
  FrameTimerStop();
}

}  // namespace tesk
