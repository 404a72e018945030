#include "app/reachability_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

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
// Packed as 5-6-5 bits: red 29 of 31, green 6 of 63, blue 3 of 31.
constexpr uint16_t kChokepointRed = (29u << 11) | (6u << 5) | 3u;

// The WCAG luminance of a colour of 8-bit channels (fractions allowed).
double Luminance(double red, double green, double blue) {
  const auto linear = [](double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// A 565 channel widened to 8 bits, as the screen shows it.
uint32_t Widened(uint32_t value, uint32_t bits) {
  return (value << (8 - bits)) | (value >> (2 * bits - 8));
}

uint16_t Mix(uint16_t from, uint16_t to, double share) {
  const auto channel = [&](int shift, uint32_t mask) {
    const double a = (from >> shift) & mask, b = (to >> shift) & mask;
    return static_cast<uint16_t>(static_cast<uint32_t>(a + (b - a) * share + 0.5) << shift);
  };
  return channel(11, 31u) | channel(5, 63u) | channel(0, 31u);
}

// The wash of a player's colour over a reached square: a square lighter
// than the middle of the scale (WCAG luminance 0.18, where black and white
// contrast alike) goes most of the way to a deep shade of the colour, a
// darker one to a pale tint of it, so that it stands 3:1 apart from the
// ground on both tile sets whatever the player's colour. The tables are
// made once per colour: one lookup per pixel.
struct ReachWash {
  uint16_t colour = 0;
  bool made = false;
  std::array<uint16_t, 65536> toDeep{};
  std::array<uint16_t, 65536> toPale{};

  void MakeFor(uint16_t playerColour) {
    if (made && colour == playerColour) return;
    const uint16_t deep = Mix(playerColour, kBlack, 0.8);
    const uint16_t pale = Mix(playerColour, kWhite, 0.6);
    for (uint32_t pixel = 0; pixel < toDeep.size(); ++pixel) {
      toDeep[pixel] = Mix(static_cast<uint16_t>(pixel), deep, 0.75);
      toPale[pixel] = Mix(static_cast<uint16_t>(pixel), pale, 0.75);
    }
    colour = playerColour;
    made = true;
  }
};
ReachWash Wash;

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
  // Every pixel of the square through the wash for the luminance of its
  // mean colour.
  void Wash(uint32_t square, const ReachWash& wash) const {
    int32_t left = 0, top = 0;
    if (!InView(square, left, top)) return;
    uint32_t red = 0, green = 0, blue = 0;
    for (int32_t y = 0; y < 32; ++y) {
      const uint16_t* row = PixelAt(frame, left, top + y);
      for (int32_t x = 0; x < 32; ++x) {
        red += Widened((row[x] >> 11) & 31u, 5);
        green += Widened((row[x] >> 5) & 63u, 6);
        blue += Widened(row[x] & 31u, 5);
      }
    }
    const double mean = Luminance(red / 1024.0, green / 1024.0, blue / 1024.0);
    const std::array<uint16_t, 65536>& table = mean > 0.18 ? wash.toDeep : wash.toPale;
    for (int32_t y = 0; y < 32; ++y) {
      uint16_t* row = PixelAt(frame, left, top + y);
      for (int32_t x = 0; x < 32; ++x) row[x] = table[row[x]];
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

void DrawReachabilityOverlay(Surface& frameSurface, Surface& overlaySurface) {
  if (!Reach.on) return;
  AnalyzeWhenChanged();
  if (Reach.analysis.starts.empty()) return;
  const StartReach& start = Reach.analysis.starts.front();
  const WalkField& walk = Reach.analysis.walks.front();
  Wash.MakeFor(PlayerColour(start.player));
  const LockedPixels frame = LockSurface(frameSurface);
  const ViewPainter painter{frame};
  const ViewArea view = EditorView();
  for (uint32_t r = 0; r < view.rows; ++r) {
    for (uint32_t c = 0; c < view.columns; ++c) {
      const uint32_t column = View.ViewOrigin.column + c;
      const uint32_t row = View.ViewOrigin.row + r;
      if (column >= kTileSide || row >= kTileSide) continue;
      const uint32_t square = SquareIndex(static_cast<int32_t>(column), static_cast<int32_t>(row));
      if (walk.cost[square] != kUnreached) painter.Wash(square, Wash);
    }
  }
  UnlockSurface(frameSurface);
  // The dots and the outlines are lines: with the overlays, so they stay
  // whole at 1:2 and 1:4.
  const LockedPixels overlays = LockSurface(overlaySurface);
  const ViewPainter lines{overlays};
  for (const StartRoute& route : start.routes) {
    for (const uint32_t square : route.path) lines.Dot(square);
    if (route.cost == kUnreached || route.narrowest > kChokepointWidth) continue;
    const PassageSpan span = PassageAcross(Reach.analysis.model, route.chokepoint);
    lines.Outline(span.first, span.last, kChokepointRed);
  }
  UnlockSurface(overlaySurface);
}

void ResetReachabilityOverlay() {
  Reach.on = false;
  // The analysis stays in place, but a draw reads it only after AnalyzeWhenChanged has gone
  // through the forgotten inputs.
  Reach.inputs.Forget();
}

}  // namespace tesk
