/*
 * Resets the global editor state, loads a copy of the map into it and draws it from two view
 * positions. Frames at the far corner must cover the view; the one at the origin only has to
 * finish. The returned reference is to the global map, which the next call overwrites.
 */
#include "support/editor_frames.h"

#include <algorithm>
#include <utility>

#include "app/document_map.h"
#include "app/frame_pipeline.h"
#include "app/startup_state.h"
#include "core/editor_state.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "support/fuzz_files.h"
#include "terrain/radar.h"
#include "tests/support/whole_frame.h"

namespace tesk::fuzz {

const MapData& RequireFramesRender(const MapData& map, uint8_t choice) {
  constexpr uint32_t kModes[] = {kTerrainMode, kDoadsMode, kResourceMode, kPlayersMode};
  Require(Surfaces.SystemBackSurface != nullptr, "no display");
  // Moved aside so that the display checked above outlives the reset.
  SurfaceSet display = std::move(Surfaces);
  SpriteSlots sprites = std::move(Sprites);
  ResetEditorToStartupState();
  Surfaces = std::move(display);
  Sprites = std::move(sprites);
  DocumentMap = map;
  const bool overlays = (choice & 1u) != 0;
  Tool.ShowWalkMap = Tool.ShowAltitudeMap = Tool.ShowGrid = overlays;
  Tool.EditMode = kModes[(choice >> 1) & 3u];
  InputLatch.MouseX = 799;
  InputLatch.MouseY = 607;
  BuildRadarImage(DocumentMap);
  // Raising to 25 and 19 first keeps the unsigned subtraction from wrapping: width 64 gives 39,
  // width 20 gives 0.
  View.ViewOrigin = {std::max<uint32_t>(map.settings.MapWidth, 25) - 25,
                     std::max<uint32_t>(map.settings.MapHeight, 19) - 19};
  View.ViewDirty = true;
  Require(FramesDrawTheWholeView(), "a frame left pixels of the view undrawn");
  View.ViewOrigin = {0, 0};
  View.ViewDirty = true;
  Tool.TextOverlayOn = true;
  RunFrame();
  return DocumentMap;
}

}  // namespace tesk::fuzz
