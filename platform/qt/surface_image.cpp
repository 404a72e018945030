/*
 * Wraps the surface's buffer in an image whose rows lie surface.pitch bytes apart.
 */
#include "platform/qt/surface_image.h"

namespace tesk {

QImage SurfaceImage(Surface& surface) {
  return QImage(reinterpret_cast<uchar*>(surface.memory.data()), static_cast<int>(surface.width),
                static_cast<int>(surface.height), surface.pitch, QImage::Format_RGB16);
}

}  // namespace tesk
