// The drawing context: a QPainter on an RGB16 image over the surface's own
// pixels, so what it draws lands in the surface directly.
#include "platform/drawing_context.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "platform/qt/surface_image.h"

namespace tesk {

struct DrawingContext {
  // The painter draws through the image, so the image is declared before it: members are built in
  // that order and destroyed in reverse.
  explicit DrawingContext(Surface& target) : surface(target), image(SurfaceImage(target)) {
    painter.begin(&image);
  }
  Surface& surface;
  QImage image;
  QPainter painter;
};

// The context stays null on failure. A locked surface, or one whose context is still out, is
// refused, so a surface has at most one context at a time.
uint32_t GetDrawingContext(Surface& surface, DrawingContext*& context) {
  context = nullptr;
  if (SurfaceCallFails(SurfaceCall::Context)) return kSurfaceErrorInjected;
  if (surface.locked || surface.contextHeld) return kSurfaceErrorBusy;
  context = new DrawingContext(surface);
  surface.contextHeld = true;
  return kSurfaceOk;
}

// Takes ownership back from the caller. The surface is reached through the context, so its flag is
// cleared before the delete.
void ReleaseDrawingContext(DrawingContext* context) {
  context->painter.end();
  context->surface.contextHeld = false;
  delete context;
}

void DrawDecodedImage(DrawingContext& context, int32_t x, int32_t y, const DecodedImage& image,
                      uint32_t width, uint32_t height) {
  // Wraps the decoded pixels without copying. The row length is given because QImage otherwise
  // expects rows padded to four bytes: a width of 5 takes 10 bytes here, not 12.
  const QImage source(reinterpret_cast<const uchar*>(image.pixels.data()),
                      static_cast<int>(image.width), static_cast<int>(image.height),
                      static_cast<qsizetype>(image.width) * 2, QImage::Format_RGB16);
  context.painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Width and height choose a part from the image's top left corner; nothing is scaled.
  context.painter.drawImage(QPoint(x, y), source,
                            QRect(0, 0, static_cast<int>(width), static_cast<int>(height)));
}

void DrawContextText(DrawingContext& context, int32_t x, int32_t y, std::string_view text) {
  const QString line = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  QFont font;
  font.setStyleStrategy(QFont::NoAntialias);
  context.painter.setFont(font);
  const QFontMetrics metrics(font, &context.image);
  context.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  context.painter.fillRect(QRect(x, y, metrics.horizontalAdvance(line), metrics.height()),
                           Qt::white);
  context.painter.setPen(Qt::black);
  // drawText places the baseline, so the ascent is added to make y the top of the line: y 10 with
  // ascent 12 draws at 22.
  context.painter.drawText(QPoint(x, y + metrics.ascent()), line);
}

}  // namespace tesk
