// Writes the editor's icon as PNG files into a hicolor icon theme tree
// under the folder given: <folder>/hicolor/<n>x<n>/apps/tesk-mapedit.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "platform/qt/editor_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tesk-icongen <folder>\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(folder) ||
        !tesk::qtbackend::DrawEditorIcon(size).save(folder + QStringLiteral("/tesk-mapedit.png"))) {
      std::fprintf(stderr, "tesk-icongen: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
