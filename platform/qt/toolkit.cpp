#include "platform/toolkit.h"

#include <QApplication>

namespace tesk {

void StartToolkit() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tesk-mapedit";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

}  // namespace tesk
