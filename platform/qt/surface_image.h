#pragma once
// A surface's pixels seen as a Qt image, without a copy.

#include <QImage>

#include "platform/surface.h"

namespace tesk {

// An RGB16 image over the surface's memory; painting on it changes the
// surface. Valid while the surface lives.
QImage SurfaceImage(Surface& surface);

}  // namespace tesk
