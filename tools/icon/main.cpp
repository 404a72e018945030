// Writes the editor's icon and the icon of its map files as PNG files into
// a hicolor icon theme tree under the folder given:
// <folder>/hicolor/<n>x<n>/apps/<application ID>.png and
// <folder>/hicolor/<n>x<n>/mimetypes/application-x-tesk-map.png.
// packaging/icons/ holds the same pictures as scalable SVG files.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "platform/qt/editor_icon.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A sheet with a folded corner that shows the editor's icon, in the 64-unit
// frame of packaging/icons/application-x-tesk-map.svg.
QImage DrawMapFileIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  painter.setPen(QPen(QColor(90, 84, 74), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath sheet;
  sheet.moveTo(10, 2);
  sheet.lineTo(42, 2);
  sheet.lineTo(54, 14);
  sheet.lineTo(54, 62);
  sheet.lineTo(10, 62);
  sheet.closeSubpath();
  painter.setBrush(QColor(244, 241, 234));
  painter.drawPath(sheet);
  painter.setBrush(QColor(216, 210, 196));
  painter.drawPolygon(QPolygonF({QPointF(42, 2), QPointF(42, 14), QPointF(54, 14)}));
  // The ground and plateau, 38 units wide, drawn at the pixel size they get.
  const int picture = std::max(8, size * 38 / 64);
  painter.resetTransform();
  painter.drawImage(QPointF(size * 13 / 64.0, size * 22 / 64.0),
                    tesk::qtbackend::DrawEditorIcon(picture));
  return image;
}

bool Write(const QImage& image, const QString& folder, const QString& name) {
  return QDir().mkpath(folder) && image.save(folder + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tesk-icongen <folder> <application ID>\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString id = QString::fromLocal8Bit(argv[2]);
  for (int size : kSizes) {
    const QString theme = QStringLiteral("%1/hicolor/%2x%2/").arg(root).arg(size);
    if (!Write(tesk::qtbackend::DrawEditorIcon(size), theme + "apps", id) ||
        !Write(DrawMapFileIcon(size), theme + "mimetypes", "application-x-tesk-map")) {
      std::fprintf(stderr, "tesk-icongen: cannot write into %s\n", qPrintable(theme));
      return 1;
    }
  }
  return 0;
}
