#include "tools/artgen/colour.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
int Channel(double v) {
  return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}
}  // namespace

QRgb Opaque(Rgb c) {
  int r = Channel(c.r), g = Channel(c.g), b = Channel(c.b);
  // 565 keeps the top 5, 6 and 5 bits; below 8 in every channel all of them
  // vanish (with rounding, green below 4 too), so such a pixel gets green 8.
  if (r < 8 && g < 8 && b < 8) g = 8;
  return qRgb(r, g, b);
}

uint16_t To565(QRgb c) {
  return static_cast<uint16_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
}

double Smoothstep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace artgen
