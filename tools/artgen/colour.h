#pragma once
// Colours of the generator: channels as doubles in 0..255 while drawing,
// packed into QRgb only when a pixel is stored.

#include <QColor>
#include <cstdint>

namespace artgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb operator*(Rgb c, double k) {
  return {c.r * k, c.g * k, c.b * k};
}
inline Rgb operator+(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb Mix(Rgb a, Rgb b, double t) {
  return a * (1.0 - t) + b * t;
}

// The packed colour of an opaque pixel. Black is the transparent colour of
// every keyed image, so an opaque pixel is lifted just far enough that its
// 16-bit 565 form is never 0.
QRgb Opaque(Rgb c);

// The 565 form the editor's surfaces hold for an 8-bit colour.
uint16_t To565(QRgb c);

double Smoothstep(double edge0, double edge1, double x);

}  // namespace artgen
