#include "platform/qt/editor_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tesk::qtbackend {
namespace {

// A diamond centred at (cx, cy), half as high as wide.
QPolygonF Diamond(double cx, double cy, double halfWidth) {
  const double halfHeight = halfWidth / 2;
  return QPolygonF({QPointF(cx, cy - halfHeight), QPointF(cx + halfWidth, cy),
                    QPointF(cx, cy + halfHeight), QPointF(cx - halfWidth, cy)});
}

}  // namespace

QImage DrawEditorIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  // Below 32 pixels an outline is less than half a pixel wide and only
  // blurs the edges, and the marked tile is a smudge: the small sizes show
  // the ground and the plateau by their colours alone.
  const bool small = size < 32;
  const QPen outline = small ? QPen(Qt::NoPen) : QPen(QColor(40, 30, 20), 1.5);

  // Ground: brown mud, seen from above at the iso angle.
  painter.setPen(outline);
  painter.setBrush(QColor(139, 100, 62));
  painter.drawPolygon(Diamond(32, 40, 31));

  // The plateau's two rock faces, lit from the upper left.
  const double lift = 16;
  const QPolygonF top = Diamond(32, 38 - lift, 19);
  painter.setBrush(QColor(128, 122, 112));
  painter.drawPolygon(
      QPolygonF({top[3], top[2], top[2] + QPointF(0, lift), top[3] + QPointF(0, lift)}));
  painter.setBrush(QColor(92, 86, 78));
  painter.drawPolygon(
      QPolygonF({top[2], top[1], top[1] + QPointF(0, lift), top[2] + QPointF(0, lift)}));
  // Its top: yellow sulphur.
  painter.setBrush(QColor(222, 196, 64));
  painter.drawPolygon(top);

  if (small) return image;
  // One square tile marked on the ground, as the editor's grid shows it.
  painter.setPen(QPen(QColor(250, 250, 250, 200), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(Diamond(13, 44, 6));
  return image;
}

QIcon EditorIcon() {
  static const QIcon icon = [] {
    QIcon made;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
      made.addPixmap(QPixmap::fromImage(DrawEditorIcon(size)));
    return made;
  }();
  return icon;
}

}  // namespace tesk::qtbackend
