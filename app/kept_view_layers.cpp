#include "app/kept_view_layers.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/editor_state.h"
#include "platform/debug_output.h"
#include "render/fatal_failure.h"
#include "render/surface_set.h"
#include "terrain/terrain_view.h"

namespace tesk {
namespace {

// Besides the map: what the kept layers are drawn from.
struct LayerInputs {
  ViewOriginPoint origin;
  uint32_t scale = 0, shownWidth = 0, shownHeight = 0;
  uint32_t currentAltitude = 0, currentPlayer = 0;
  bool walkMap = false, altitudeMap = false, grid = false, allStarts = false;
  uint64_t surfaces = 0;      // ViewSurfacesGeneration
  uint64_t terrainDraws = 0;  // by edits between frames

  bool operator==(const LayerInputs& other) const {
    return origin.column == other.origin.column && origin.row == other.origin.row &&
           scale == other.scale && shownWidth == other.shownWidth &&
           shownHeight == other.shownHeight && currentAltitude == other.currentAltitude &&
           currentPlayer == other.currentPlayer && walkMap == other.walkMap &&
           altitudeMap == other.altitudeMap && grid == other.grid && allStarts == other.allStarts &&
           surfaces == other.surfaces && terrainDraws == other.terrainDraws;
  }
};

LayerInputs CurrentInputs() {
  return {View.ViewOrigin,
          View.ViewScale,
          View.ShownWidth,
          View.ShownHeight,
          Tool.CurrentAltitude,
          Tool.CurrentPlayer,
          Tool.ShowWalkMap,
          Tool.ShowAltitudeMap,
          Tool.ShowGrid,
          Tool.ShowAllStartPositions,
          ViewSurfacesGeneration(),
          TerrainViewDrawCount()};
}

// The last frame's inputs, and of its map what the kept layers read: its
// settings, the three lists and the words of the view's squares (the
// overlays'; the terrain comes from the terrain surface); whether `layers`
// holds what they draw, and whether the frame being drawn is to be kept.
struct KeptState {
  LayerInputs inputs;
  MapState settings;
  DoadListState doads;
  ResourceListState resources;
  PlayerStartState starts;
  std::vector<TileWord> squares;
  bool inputsKnown = false;
  bool layersKept = false;
  bool keepThisFrame = false;
  std::unique_ptr<Surface> layers;  // the view's size
};

KeptState Kept;

// Whether the part is as kept; keeps it when not.
template <typename Part>
bool SamePart(const Part& live, Part& kept) {
  static_assert(std::has_unique_object_representations_v<Part>, "compared byte by byte");
  if (std::memcmp(&live, &kept, sizeof(Part)) == 0) return true;
  std::memcpy(&kept, &live, sizeof(Part));
  return false;
}

bool SameViewSquares(const MapData& map, const ViewArea& view) {
  bool same = Kept.squares.size() == size_t{view.columns} * view.rows;
  Kept.squares.resize(size_t{view.columns} * view.rows);
  TileWord* kept = Kept.squares.data();
  for (uint32_t r = 0; r < view.rows; ++r) {
    for (uint32_t c = 0; c < view.columns; ++c, ++kept) {
      const TileWord word = ReadTile(map, static_cast<int32_t>(view.origin.column + c),
                                     static_cast<int32_t>(view.origin.row + r));
      same = same && kept->word == word.word;
      *kept = word;
    }
  }
  return same;
}

// Compares every part, keeping those that changed.
bool SameMap(const MapData& map, const ViewArea& view) {
  const bool settings = SamePart(map.settings, Kept.settings);
  const bool doads = SamePart(map.doads, Kept.doads);
  const bool resources = SamePart(map.resources, Kept.resources);
  const bool starts = SamePart(map.starts, Kept.starts);
  const bool squares = SameViewSquares(map, view);
  return settings && doads && resources && starts && squares;
}

void CopyOrDie(Surface& dest, const Rect& destRect, const Surface& source, const Rect& sourceRect) {
  if (Blt(dest, &destRect, source, &sourceRect) != kSurfaceOk) {
    OutputDebugText("\r\nError Blt kept view layers");
    HandleFatalFailure();
  }
}

// The view's pixels: in the kept surface from (0, 0), in the frame its
// visible area.
Rect ViewRect(const ViewArea& view) {
  return {0, 0, static_cast<int32_t>(32 * view.columns), static_cast<int32_t>(32 * view.rows)};
}

}  // namespace

bool RestoreKeptViewLayers(const MapData& map, Surface& frame, bool terrainDrawn) {
  Kept.keepThisFrame = false;
  const LayerInputs inputs = CurrentInputs();
  const bool sameMap = SameMap(map, EditorView());
  const bool same = Kept.inputsKnown && !terrainDrawn && inputs == Kept.inputs && sameMap;
  if (!same) {
    Kept.inputs = inputs;
    Kept.inputsKnown = true;
    Kept.layersKept = false;
    return false;
  }
  if (!Kept.layersKept) {
    Kept.keepThisFrame = true;
    return false;
  }
  const ViewArea view = EditorView();
  CopyOrDie(frame, VisibleAreaOf(view), *Kept.layers, ViewRect(view));
  return true;
}

void KeepViewLayersIfSteady(const Surface& frame) {
  if (!Kept.keepThisFrame) return;
  Kept.keepThisFrame = false;
  const ViewArea view = EditorView();
  const uint32_t width = 32 * view.columns, height = 32 * view.rows;
  // Made at the first frame kept and again when the view's size changes; a
  // surface that cannot be made leaves the layers drawn every frame.
  if (!Kept.layers || Kept.layers->width != width || Kept.layers->height != height) {
    if (CreateSurface(width, height, Kept.layers) != kSurfaceOk) return;
  }
  CopyOrDie(*Kept.layers, ViewRect(view), frame, VisibleAreaOf(view));
  Kept.layersKept = true;
}

}  // namespace tesk
