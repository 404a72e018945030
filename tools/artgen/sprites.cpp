// The doad sprites. A tree is drawn 60 pixels left of and 105 above its
// anchor tile's corner, so its trunk stands on the anchor tile's centre at
// (76, 121) of the 128 x 128 sprite. A ramp's 160 x 128 sprite starts at the
// anchor corner; its deck covers the tiles its footprint makes walkable.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/artgen/artwork.h"
#include "tools/artgen/colour.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/textures.h"

namespace artgen {

namespace {

constexpr double kTrunkX = 76, kTrunkY = 121;

QImage ClearSprite(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 0, 0));
  return image;
}

void Put(QImage& image, int x, int y, Rgb c) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, Opaque(c));
}

// The shadow on the ground, lower right of the trunk, where the tree itself
// does not cover it. A sprite pixel is opaque or clear, so the shadow is a
// solid dark patch: its tone varies a little and its rim is ragged, like
// the shade of leaves, and it is darkest near the trunk.
void DropShadow(QImage& image, double cx, double cy, double rx, double ry) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > 0.82 + 0.22 * ValueNoise(x * 0.3, y * 0.5, 55) || qAlpha(image.pixel(x, y)) != 0) {
        continue;
      }
      const double tone = 0.85 + 0.2 * ValueNoise(x * 0.5, y * 0.5, 56) + 0.15 * d;
      Put(image, x, y, Rgb{46, 40, 30} * tone);
    }
  }
}

void DrawTrunk(QImage& image, double top, double halfWidth) {
  for (int y = static_cast<int>(top); y <= static_cast<int>(kTrunkY); ++y) {
    const double t = (y - top) / (kTrunkY - top);
    const double half = halfWidth * (0.7 + 0.3 * t) + (y > kTrunkY - 4 ? 2.0 : 0.0);
    for (int x = static_cast<int>(kTrunkX - half); x <= static_cast<int>(kTrunkX + half); ++x) {
      const double side = (x - kTrunkX) / half;
      const double bark = 0.8 + 0.35 * ValueNoise(x * 0.9, y * 0.25, 51);
      Put(image, x, y, Rgb{92, 66, 44} * ((1.05 - 0.45 * (side + 1.0) * 0.5) * bark));
    }
  }
}

// Tree 1: a broad crown of leaf clusters, each shaded as a ball lit from the
// upper left.
QImage BroadTree() {
  QImage image = ClearSprite(128, 128);
  DrawTrunk(image, 70, 4.5);
  struct Ball {
    double x, y, z, r;
  };
  const std::array<Ball, 11> balls = {{{76, 56, 0, 30},
                                       {56, 62, 6, 19},
                                       {96, 62, 6, 19},
                                       {66, 40, 4, 18},
                                       {88, 40, 4, 18},
                                       {76, 28, 2, 15},
                                       {60, 76, 10, 15},
                                       {92, 76, 10, 15},
                                       {76, 80, 14, 14},
                                       {48, 50, 2, 13},
                                       {104, 50, 2, 13}}};
  const double lx = -0.55, ly = -0.6, lz = 0.58;
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      double bestZ = -1e9, shade = 0;
      for (const Ball& b : balls) {
        const double dx = x + 0.5 - b.x, dy = y + 0.5 - b.y;
        const double d2 = dx * dx + dy * dy;
        // Ragged leafy rim: the outer pixels of a ball come and go with noise.
        const double rim = b.r * (0.86 + 0.14 * ValueNoise(x * 0.35, y * 0.35, 52));
        if (d2 > rim * rim) continue;
        const double dz = std::sqrt(std::max(0.0, b.r * b.r - d2));
        if (b.z + dz <= bestZ) continue;
        bestZ = b.z + dz;
        shade = std::max(0.0, (dx * lx + dy * ly + dz * lz) / b.r);
      }
      if (bestZ < -1e8) continue;
      const double leaves = 0.75 + 0.5 * ValueNoise(x * 0.6, y * 0.6, 53);
      const Rgb c = Mix(Rgb{30, 58, 26}, Rgb{118, 160, 62}, std::clamp(shade * leaves, 0.0, 1.0));
      Put(image, x, y, c);
    }
  }
  DropShadow(image, kTrunkX + 14, kTrunkY, 30, 8);
  return image;
}

// Tree 2: a tall conifer of five jagged tiers, lit side and shaded side.
QImage Conifer() {
  QImage image = ClearSprite(128, 128);
  DrawTrunk(image, 98, 3.5);
  struct Tier {
    double top, bottom, half;
  };
  const std::array<Tier, 5> tiers = {
      {{8, 40, 15}, {22, 60, 22}, {38, 80, 29}, {56, 98, 35}, {74, 112, 40}}};
  for (const Tier& t : tiers) {
    for (int y = static_cast<int>(t.top); y <= static_cast<int>(t.bottom); ++y) {
      const double f = (y - t.top) / (t.bottom - t.top);
      // The tier's lower edge hangs in points.
      for (int x = 0; x < 128; ++x) {
        const double dx = x + 0.5 - kTrunkX;
        const double half = t.half * f;
        if (std::fabs(dx) > half) continue;
        const double tooth = 3.0 * std::fabs(std::sin(dx * 0.45));
        if (y > t.bottom - tooth) continue;
        const double side = dx / std::max(half, 1.0);
        const double needles = 0.78 + 0.44 * ValueNoise(x * 0.8, y * 0.5, 54);
        const double lit = std::clamp(0.62 - 0.42 * side + 0.25 * (1.0 - f), 0.0, 1.0) * needles;
        Put(image, x, y, Mix(Rgb{20, 46, 36}, Rgb{84, 132, 76}, std::clamp(lit, 0.0, 1.0)));
      }
    }
  }
  DropShadow(image, kTrunkX + 12, kTrunkY, 24, 7);
  return image;
}

// A ramp: a slab of packed stone descending one level across the iso
// ground, in sprite coordinates a = (x/64 + y/32)/2 along the south-east
// axis and b = (y/32 - x/64)/2 along the south-west axis (the anchor tile's
// corner is a = b = 0). `descendAlongA` makes it fall towards the south-east
// (over a), otherwise towards the south-west (over b). Its upper end is a
// line of constant a (or b), parallel to the crown of the face it climbs,
// and lies inside the sprite. Its side that faces the viewer shows a rock
// wall down to the ground.
struct RampShape {
  bool descendAlongA;
  double top, bottom;  // the deck's extent down the ramp
  double landing;      // the deck stays at the upper level down to here
  // The deck's extent across the ramp at its upper end; each limit moves by
  // its skew per unit down the ramp, so the deck widens as it descends.
  double near, nearSkew, far, farSkew;
  double slopeShade;  // light on the sloping part, 1 on the landing
};

struct DeckPoint {
  double along, across;
};

DeckPoint OnDeck(const RampShape& s, double a, double b) {
  return s.descendAlongA ? DeckPoint{a, b} : DeckPoint{b, a};
}
double NearLimit(const RampShape& s, double along) {
  return s.near + s.nearSkew * (along - s.top);
}
double FarLimit(const RampShape& s, double along) {
  return s.far + s.farSkew * (along - s.top);
}

double DeckHeight(const RampShape& s, double a, double b) {
  const DeckPoint p = OnDeck(s, a, b);
  if (p.along < s.top || p.along > s.bottom || p.across < NearLimit(s, p.along) ||
      p.across > FarLimit(s, p.along)) {
    return -1;
  }
  return std::clamp((s.bottom - p.along) / (s.bottom - s.landing), 0.0, 1.0);
}

Rgb DeckColour(const RampShape& s, double a, double b, int x, int y) {
  const DeckPoint p = OnDeck(s, a, b);
  const bool kerb = p.across - NearLimit(s, p.along) < 0.07 ||
                    FarLimit(s, p.along) - p.across < 0.07 || p.along - s.top < 0.05;
  const bool step = std::fmod(p.along * 3.0 + 100.0, 1.0) < 0.05;
  Rgb c = kerb ? Rgb{126, 108, 90} : Rgb{160, 130, 96};
  c = c * (0.85 + 0.3 * ValueNoise(x * 0.3, y * 0.3, 61)) * (0.92 + 0.16 * HashUnit(x, y, 62));
  // The sloping part faces away from the light a little.
  const double sloping = DeckHeight(s, a, b) < 0.999 ? s.slopeShade : 1.0;
  return (step ? c * 0.82 : c) * sloping;
}

QImage Ramp(const RampShape& s, double wallLight) {
  QImage image = ClearSprite(160, 128);
  constexpr double kLift = 16.0, kStep = 0.25;
  for (int X = 0; X < 160; ++X) {
    const double x = X + 0.5;
    // March from the nearest ground row up the screen; `highest` is the
    // highest screen row drawn so far.
    double highest = 128;
    bool onDeck = false;
    for (double yg = 128 + kLift + 2; yg > -kLift - 2; yg -= kStep) {
      const double a = (x / 64.0 + yg / 32.0) * 0.5, b = (yg / 32.0 - x / 64.0) * 0.5;
      const double h = DeckHeight(s, a, b);
      if (h < 0) {
        onDeck = false;
        continue;
      }
      const double ys = yg - kLift * h;
      const int from = std::max(0, static_cast<int>(std::ceil(ys)));
      const int to = static_cast<int>(std::ceil(std::min(highest, onDeck ? highest : yg)));
      for (int Y = from; Y < to; ++Y) {
        // Entering the deck from nearer ground lifts its edge above its
        // foot: below the edge's top row lies the wall.
        if (!onDeck && Y > from) {
          const double depth = (Y - ys) / kLift;
          Put(image, X, Y, RockColour(X, Y, h - depth) * (wallLight * (1.0 - 0.3 * depth)));
        } else {
          Put(image, X, Y, DeckColour(s, a, b, X, Y));
        }
      }
      onDeck = true;
      highest = std::min(highest, ys);
    }
  }
  return image;
}

}  // namespace

void DrawSprites(std::vector<ArtFile>& out) {
  out.push_back({"sprites_565/doads/trees/tree01_565.pze", FileKind::Sprite, BroadTree()});
  out.push_back({"sprites_565/doads/trees/tree02_565.pze", FileKind::Sprite, Conifer()});
  // South-east ramp: walkable from the anchor tile down to the south-east,
  // its lower-left side a wall. Its upper end runs up to the right, as the
  // crown of a face that looks south-east does.
  out.push_back({"sprites_565/doads/ramp01/ramp01_565.pze", FileKind::Sprite,
                 Ramp({true, 0.55, 2.7, 0.9, -0.05, -0.4, 0.7, 0.3, 0.86}, 0.85)});
  // South-west ramp: falls to the south-west, its lower-right side a wall.
  // Its upper end runs down to the right, as the crown of a face that looks
  // south-west does.
  out.push_back({"sprites_565/doads/ramp02/ramp02_565.pze", FileKind::Sprite,
                 Ramp({false, -0.7, 0.62, -0.5, 1.2, -0.6, 1.9, 0.0, 0.93}, 0.6)});
}

}  // namespace artgen
