#pragma once
// The three 2.5D pictures that every rock tile set is cut from. Each is a
// 384 x 192 scene that wraps at its edges: flat ground with raised iso
// cells, drawn so that the composition's stamps, which read the tiles as
// windows onto these pictures, give seamless hills.
//   Main:      one raised cell, box at tile column 4, row 2
//   LeftRight: two raised cells side by side, boxes at tile columns 4 and 8 of row 2
//   UpDown:    two raised cells one above the other, boxes at tile column 4 of rows 2 and 4

#include <QImage>
#include <QRect>
#include <vector>

#include "tools/artgen/textures.h"

namespace artgen {

enum class Picture { Main, LeftRight, UpDown };

inline constexpr int kPictureWidth = 384;
inline constexpr int kPictureHeight = 192;

// What the viewer sees at one pixel of a picture.
struct SurfacePixel {
  float height = 0;     // 0 ground .. 1 raised level
  float shade = 1;      // diffuse light, 1 on flat ground
  float occlusion = 0;  // ground: 0 open sky .. 1 none
  float brink = 0;      // raised level: 1 at its brink .. 0 inside
};

// How much of a pixel's colour each material gives: the lower soil, the
// rock of the faces, the upper soil (together 1).
struct MaterialWeights {
  double ground, rock, top;
};
MaterialWeights WeighMaterials(const SurfacePixel& p);

enum class Material { Ground, Rock, Top };
// The material that gives most of the pixel's colour.
Material MaterialAt(const SurfacePixel& p);

struct PictureGeometry {
  std::vector<SurfacePixel> pixels;  // row by row, kPictureWidth per row
};

// Heights of the scene on the ground plane, before the lift.
double SceneHeight(Picture picture, double x, double y);

// Casts the scene onto the screen: a point of height h is drawn 16 h pixels
// higher, nearer points (further down the ground plane) cover farther ones.
PictureGeometry TracePicture(Picture picture);

// Colours a traced picture: the lower soil on the ground, the upper soil on
// the raised level, rock on the faces. A soil looks the same at every level,
// so a hill raised on a plateau joins the plateau's ground.
// Only the pixels inside `area` are painted (the rest stays black), since
// the lists use a few tiles of their pictures.
QImage PaintPicture(const PictureGeometry& geometry, Soil lower, Soil upper, const QRect& area);

}  // namespace artgen
