#include "app/reachability_overlay.h"

#include <algorithm>
#include <array>

#include "analysis/map_analysis.h"
#include "analysis/map_names.h"
#include "analysis/state_watch.h"
#include "app/document_map.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "core/editor_state.h"
#include "objects/player_starts.h"
#include "render/surface_set.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kChokepointRed = (29u << 11) | (6u << 5) | 3u;

struct ReachabilityState {
  bool on = false;
  MapAnalysis analysis;  // of the current player's start only
  StateWatch inputs;
};
ReachabilityState Reach;

// What the analysis reads: the map's size and squares, the doads (the ramp
// decks), the starts and who the current player is.
void AnalyzeWhenChanged() {
  const std::array<StateWatch::Part, 7> parts = {
      BytesOf(Map.MapWidth),
      BytesOf(Map.MapHeight),
      BytesOf(Grids.TileGrid),
      BytesOf(DoadList.LastIndex),
      BytesOf(DoadList.records[0], static_cast<size_t>(DoadList.LastIndex + 1)),
      BytesOf(PlayerStarts.PlayerStartTable),
      BytesOf(Tool.CurrentPlayer),
  };
  if (!Reach.inputs.Changed(parts)) return;
  const int player = static_cast<int>(std::clamp<uint32_t>(Tool.CurrentPlayer, 1, kPlayerCount));
  AnalyzeMap(DocumentMap, Reach.analysis, player);
}

// Draws into the frame at the square's place in the view, when the square
// is in it; (x, y) is a pixel of the square, from its top-left corner.
struct ViewPainter {
  const LockedPixels& frame;

  bool InView(uint32_t square, int32_t& left, int32_t& top) const {
    left =
        static_cast<int32_t>(square % kTileStride) - static_cast<int32_t>(View.ViewOrigin.column);
    top = static_cast<int32_t>(square / kTileStride) - static_cast<int32_t>(View.ViewOrigin.row);
    const ViewArea view = EditorView();
    if (left < 0 || top < 0 || left >= static_cast<int32_t>(view.columns) ||
        top >= static_cast<int32_t>(view.rows)) {
      return false;
    }
    left = 32 * left + kGuardBand;
    top = 32 * top + kGuardBand;
    return true;
  }
  // Every fourth pixel of the square, each row two pixels on from the last.
  void Screen(uint32_t square, uint16_t colour) const {
    int32_t left = 0, top = 0;
    if (!InView(square, left, top)) return;
    for (int32_t y = 0; y < 32; ++y) {
      uint16_t* row = PixelAt(frame, left, top + y);
      for (int32_t x = (y & 1) * 2; x < 32; x += 4) row[x] = colour;
    }
  }
  void Fill(uint32_t square, int32_t x, int32_t y, int32_t width, int32_t height,
            uint16_t colour) const {
    int32_t left = 0, top = 0;
    if (!InView(square, left, top)) return;
    for (int32_t r = y; r < y + height; ++r)
      std::fill_n(PixelAt(frame, left + x, top + r), width, colour);
  }
  void Dot(uint32_t square) const {
    Fill(square, 12, 12, 8, 8, kBlack);
    Fill(square, 13, 13, 6, 6, kWhite);
  }
  // A frame of two pixels around the squares first..last of a run along a
  // row (step 1) or a column (step kTileStride).
  void Outline(uint32_t first, uint32_t last, uint16_t colour) const {
    const bool along = last - first < kTileStride;
    const uint32_t step = along ? 1 : kTileStride;
    for (uint32_t square = first; square <= last; square += step) {
      const bool head = square == first, tail = square == last;
      if (along) {
        Fill(square, 0, 0, 32, 2, colour);
        Fill(square, 0, 30, 32, 2, colour);
        if (head) Fill(square, 0, 0, 2, 32, colour);
        if (tail) Fill(square, 30, 0, 2, 32, colour);
      } else {
        Fill(square, 0, 0, 2, 32, colour);
        Fill(square, 30, 0, 2, 32, colour);
        if (head) Fill(square, 0, 0, 32, 2, colour);
        if (tail) Fill(square, 0, 30, 32, 2, colour);
      }
    }
  }
};

}  // namespace

void ToggleReachabilityOverlay() {
  Reach.on = !Reach.on;
  CheckMenuItem(Shell.MainWindow, kMenuReachability, Reach.on);
}

bool ReachabilityOverlayOn() {
  return Reach.on;
}

void DrawReachabilityOverlay(Surface& frameSurface) {
  if (!Reach.on) return;
  AnalyzeWhenChanged();
  if (Reach.analysis.starts.empty()) return;
  const StartReach& start = Reach.analysis.starts.front();
  const WalkField& walk = Reach.analysis.walks.front();
  const uint16_t colour = PlayerColour(start.player);
  const LockedPixels frame = LockSurface(frameSurface);
  const ViewPainter painter{frame};
  const ViewArea view = EditorView();
  for (uint32_t r = 0; r < view.rows; ++r) {
    for (uint32_t c = 0; c < view.columns; ++c) {
      const uint32_t column = View.ViewOrigin.column + c;
      const uint32_t row = View.ViewOrigin.row + r;
      if (column >= kTileSide || row >= kTileSide) continue;
      const uint32_t square = SquareIndex(static_cast<int32_t>(column), static_cast<int32_t>(row));
      if (walk.cost[square] != kUnreached) painter.Screen(square, colour);
    }
  }
  for (const StartRoute& route : start.routes) {
    for (const uint32_t square : route.path) painter.Dot(square);
    if (route.cost == kUnreached || route.narrowest > kChokepointWidth) continue;
    const PassageSpan span = PassageAcross(Reach.analysis.model, route.chokepoint);
    painter.Outline(span.first, span.last, kChokepointRed);
  }
  UnlockSurface(frameSurface);
}

void ResetReachabilityOverlay() {
  Reach.on = false;
  Reach.inputs.Forget();
}

}  // namespace tesk
