#include "app/frame_pipeline.h"

#include "app/frame_timer.h"
#include "app/input_steps.h"
#include "app/pointer_trail.h"
#include "app/reachability_overlay.h"
#include "app/region_editing.h"
#include "app/stroke_steps.h"
#include "core/editor_state.h"
#include "platform/toolkit.h"
#include "render/surface_set.h"
#include "terrain/edit_guides.h"
#include "terrain/mirror.h"
#include "terrain/object_drawing.h"
#include "terrain/overlays.h"
#include "terrain/terrain_image.h"
#include "terrain/text_overlay.h"

namespace tesk {

void RunFrame() {
  if (!Surfaces.SystemBackSurface) return;
  FrameTimerStart();
  LeftClickStep();
  RightClickStep();
  KeyboardStep();
  RegionStep();
  ForgetPointerTrail();
  if (Editor.ViewDirty == 1) {
    Editor.ViewDirty = 0;
    DrawTerrainView();
  }
  CopyTerrainToFrame();
  DrawResourceFields();
  DrawDoads();
  DrawStartMarker();
  DrawWalkOverlay();
  DrawAltitudeOverlay();
  DrawGridLines();
  DrawMirrorLines(MirrorInEffect());
  DrawPaintStrokeGuide();
  DrawReachabilityOverlay();
  DrawDoadPreview();
  DrawResourcePreview();
  DrawStartPreview();
  DrawRhombusCursor();
  DrawRegionOutlines();
  // The font is built on the first frame that shows the overlay.
  if (Editor.TextOverlayOn != 0) DrawTextOverlay(DefaultGlyphFont(), FrameTimer.FrameTimeText);
  UpdateRadar();
  FrameTimerStop();
}

}  // namespace tesk
