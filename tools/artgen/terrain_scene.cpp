#include "tools/artgen/terrain_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

constexpr double kLift = 16.0;  // screen pixels per raised level

// The raised cells of each picture, as (iso column, iso row).
struct CellRef {
  int column, row;
};

bool IsRaisedVertex(Picture picture, int vx, int vy) {
  static const std::array<CellRef, 1> main{{{1, 2}}};
  static const std::array<CellRef, 2> leftRight{{{1, 2}, {2, 2}}};
  static const std::array<CellRef, 2> upDown{{{1, 2}, {1, 4}}};
  const CellRef* begin = main.data();
  size_t count = main.size();
  if (picture == Picture::LeftRight) begin = leftRight.data(), count = leftRight.size();
  if (picture == Picture::UpDown) begin = upDown.data(), count = upDown.size();
  for (size_t i = 0; i < count; ++i) {
    const int bx = 128 * begin[i].column + 64 * (begin[i].row & 1), by = 32 * begin[i].row;
    const int corners[4][2] = {
        {bx + 64, by}, {bx + 128, by + 32}, {bx + 64, by + 64}, {bx, by + 32}};
    for (const auto& c : corners) {
      if (c[0] % kPictureWidth == vx && c[1] % kPictureHeight == vy) return true;
    }
  }
  return false;
}

int WrapInt(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

// A raised vertex lifts the quarter of each of its four cells next to it
// (a, b < 1/2 of the cell's edges, measured from the vertex) and slopes down
// beyond it. Along the cell edges every slope is the same, so neighbouring
// cells join whatever their corners; inside a cell the slope reaches further
// along the diagonal: far to the sides, a good way up the back, and only a
// short, steep drop at the front.
double VertexFootprint(double a, double b, double diagonalReach) {
  constexpr double kEdgeReach = 0.488, kReachCurve = 0.58, kFarEdgeFade = 0.12;
  const double ea = std::max(a - 0.5, 0.0), eb = std::max(b - 0.5, 0.0);
  if (ea <= 0 && eb <= 0) return 1.0;
  const double r = std::min(ea, eb) / std::max(ea, eb);
  const double reach = kEdgeReach + (diagonalReach - kEdgeReach) * std::pow(r, kReachCurve);
  const double fall = std::clamp(1.0 - std::sqrt(ea * ea + eb * eb) / reach, 0.0, 1.0);
  // The far edges of the cell belong to other vertices and stay on the ground.
  return fall * std::clamp((1.0 - std::max(a, b)) / kFarEdgeFade, 0.0, 1.0);
}

}  // namespace

double SceneHeight(Picture picture, double x, double y) {
  constexpr double kReachBelow = 0.134, kReachSide = 0.412, kReachAbove = 0.61;
  // Cell coordinates: the cell's top vertex at (A, B), u towards its right
  // vertex, v towards its left vertex.
  const double a = (x / 64.0 + y / 32.0) * 0.5 - 0.5, b = (y / 32.0 - x / 64.0) * 0.5 + 0.5;
  const double fa = std::floor(a), fb = std::floor(b);
  const double u = a - fa, v = b - fb;
  const int A = static_cast<int>(fa), B = static_cast<int>(fb);
  auto raised = [&](int va, int vb) {
    return IsRaisedVertex(picture, WrapInt(64 * (va - vb + 1), kPictureWidth),
                          WrapInt(32 * (va + vb), kPictureHeight));
  };
  double h = 0;
  if (raised(A, B)) h = std::max(h, VertexFootprint(u, v, kReachBelow));
  if (raised(A + 1, B)) h = std::max(h, VertexFootprint(1 - u, v, kReachSide));
  if (raised(A, B + 1)) h = std::max(h, VertexFootprint(u, 1 - v, kReachSide));
  if (raised(A + 1, B + 1)) h = std::max(h, VertexFootprint(1 - u, 1 - v, kReachAbove));
  return h;
}

namespace {

// Light mostly from above, leaning a little to the upper left of the screen:
// the faces that look south-west and south-east differ enough to show the
// hill's form, but where composition puts the two side by side (the joints
// of a straight edge) their brightness steps only a little. Ground
// coordinates: x as on screen, z towards the viewer (two per screen row).
constexpr double kLightX = -0.2, kLightZ = -0.1, kLightUp = 0.9;
constexpr double kAmbient = 0.4;
// The faces rise a level over a good part of a cell: as slopes they are
// gentle, and lit as such they would hardly differ from the ground. The light
// and the occlusion see them three times as high, as the cliffs they stand for.
constexpr double kRelief = 3;

double Height(Picture picture, double x, double z) {
  return SceneHeight(picture, x, z * 0.5);
}

// Diffuse light; the shade of flat ground is 1.
float Shade(Picture picture, double x, double y) {
  const double z = 2.0 * y;
  const double hx = (Height(picture, x + 1, z) - Height(picture, x - 1, z)) * 0.5 * kLift * kRelief;
  const double hz =
      (Height(picture, x, z + 2) - Height(picture, x, z - 2)) * 0.25 * kLift * kRelief;
  const double nx = -hx, nz = -hz, ny = 1.0;
  const double length = std::sqrt(kLightX * kLightX + kLightZ * kLightZ + kLightUp * kLightUp);
  const double dot = (nx * kLightX + nz * kLightZ + ny * kLightUp) /
                     std::sqrt(nx * nx + nz * nz + ny * ny) / length;
  const double flat = kLightUp / length;
  return static_cast<float>(kAmbient + (1.0 - kAmbient) * std::max(0.0, dot) / flat);
}

// How much of the sky a ground point loses to the faces that rise behind
// it: the sine of the horizon's elevation, summed over the seven directions
// that look away from the viewer (of twelve around), up to 22 pixels away.
// Only the ground at the foot of a face that the viewer sees is shaded: the
// ground behind a raised area lies in tiles that composition also puts next
// to plain ground, where a shade would end at the tile's edge.
float Occlusion(Picture picture, double x, double y) {
  constexpr double kReach[] = {2, 4, 7, 11, 16, 22};
  const double z = 2.0 * y;
  double sum = 0;
  for (int k = 6; k <= 12; ++k) {
    const double dx = std::cos(k * 0.5235988), dz = std::sin(k * 0.5235988);
    double horizon = 0;  // tangent of the elevation
    for (double r : kReach) {
      horizon = std::max(horizon, Height(picture, x + r * dx, z + r * dz) * kLift * kRelief / r);
    }
    sum += horizon / std::sqrt(1.0 + horizon * horizon);
  }
  return static_cast<float>(sum / 12.0);
}

// Nearness of the top of the raised level to its brink: 1 where the ground
// falls away within a few pixels, 0 from 8 pixels in.
float Brink(Picture picture, double x, double y) {
  const double z = 2.0 * y;
  double rim = 0;
  for (int k = 0; k < 8; ++k) {
    const double dx = std::cos(k * 0.785398), dz = std::sin(k * 0.785398);
    for (double r : {2.0, 4.0, 6.0}) {
      const double drop = 1.0 - Height(picture, x + r * dx, z + r * dz);
      rim = std::max(rim, std::min(1.0, drop / 0.15) * (1.0 - r / 8.0));
    }
  }
  return static_cast<float>(rim);
}

}  // namespace

PictureGeometry TracePicture(Picture picture) {
  PictureGeometry out;
  out.pixels.resize(static_cast<size_t>(kPictureWidth) * kPictureHeight);
  constexpr double kStep = 0.25;
  for (int X = 0; X < kPictureWidth; ++X) {
    const double x = X + 0.5;
    // March from the nearest ground row up the screen; each point fills the
    // pixels between its own screen row and the highest one drawn so far.
    double highest = kPictureHeight + kLift + 4;
    for (double yg = kPictureHeight + kLift + 2; yg > -kLift - 2 && highest > 0; yg -= kStep) {
      const double h = SceneHeight(picture, x, yg);
      const double ys = yg - kLift * h;
      if (ys >= highest) continue;
      const int from = std::max(0, static_cast<int>(std::ceil(ys)));
      const int to = std::min(kPictureHeight, static_cast<int>(std::ceil(highest)));
      if (from < to) {
        SurfacePixel px;
        px.height = static_cast<float>(h);
        px.shade = Shade(picture, x, yg);
        if (h < 0.05) {
          px.occlusion = Occlusion(picture, x, yg);
        } else if (h > 0.95) {
          px.brink = Brink(picture, x, yg);
        }
        for (int Y = from; Y < to; ++Y) out.pixels[static_cast<size_t>(Y * kPictureWidth + X)] = px;
      }
      highest = ys;
    }
  }
  return out;
}

MaterialWeights WeighMaterials(const SurfacePixel& p) {
  const double top = Smoothstep(0.95, 0.985, p.height);
  const double ground = 1.0 - Smoothstep(0.0, 0.02, p.height);
  return {ground, std::max(0.0, 1.0 - top - ground), top};
}

Material MaterialAt(const SurfacePixel& p) {
  const MaterialWeights w = WeighMaterials(p);
  if (w.ground >= w.rock && w.ground >= w.top) return Material::Ground;
  return w.rock >= w.top ? Material::Rock : Material::Top;
}

QImage PaintPicture(const PictureGeometry& geometry, Soil lower, Soil upper, const QRect& area) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 0));
  const QRect painted = area.intersected(image.rect());
  for (int y = painted.top(); y <= painted.bottom(); ++y) {
    for (int x = painted.left(); x <= painted.right(); ++x) {
      const SurfacePixel& p = geometry.pixels[static_cast<size_t>(y * kPictureWidth + x)];
      const auto [ground, rock, top] = WeighMaterials(p);
      Rgb c;
      // The lower ground is shaded at the foot of the faces, the brink of
      // the raised level is lit: so a raised area and a pit read as such
      // even where both levels have one soil. The faint occlusion far from
      // a face is dropped, so the shade ends inside the tiles of the face's
      // own stamps.
      if (ground > 0) {
        c = SoilColour(lower, x, y) *
            (ground * (1.0 - 0.5 * std::sqrt(std::max(0.0, p.occlusion - 0.04))));
      }
      if (top > 0) c = c + SoilColour(upper, x, y) * (top * (1.0 + 0.25 * p.brink));
      if (rock > 0) {
        // A bright crown at the top of a face, a darker foot at its bottom.
        const double lip = 1.0 + 0.55 * Smoothstep(0.88, 0.975, p.height) -
                           0.25 * (1.0 - Smoothstep(0.03, 0.3, p.height));
        c = c + RockColour(x, y, p.height) * (rock * p.shade * lip);
      }
      image.setPixel(x, y, Opaque(c));
    }
  }
  return image;
}

}  // namespace artgen
