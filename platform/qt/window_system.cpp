// Start of the window system: the application object, the message box and
// the desktop's view of the program.
#include <QApplication>
#include <QMessageBox>

#include "platform/message_box.h"
#include "platform/qt/editor_icon.h"
#include "platform/window.h"

namespace tesk {
namespace {

void ShowQtMessageBox(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon,
                  QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())),
                  QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void StartWindowSystem() {
  if (QApplication::instance() == nullptr) {
    // The editor takes no command line; the program name is all Qt gets.
    static int argc = 1;
    static char name[] = "tesk-mapedit";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  QApplication::setApplicationName(QStringLiteral("Tesk Map Editor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tesk-mapedit"));
  QApplication::setQuitOnLastWindowClosed(false);
  SetMessageBoxHandler(ShowQtMessageBox);
}

}  // namespace tesk
