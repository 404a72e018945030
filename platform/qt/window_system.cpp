// Start of the window system: the application object, the message box and
// the desktop's view of the program.
#include <QApplication>
#include <QMessageBox>

#include "platform/message_box.h"
#include "platform/qt/held_keys.h"
#include "platform/toolkit.h"
#include "platform/window.h"

namespace tesk {
namespace {

void ShowQtMessageBox(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon,
                  QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void StartWindowSystem() {
  StartToolkit();
  QApplication::setApplicationName(QStringLiteral("Tesk Map Editor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tesk-mapedit"));
  QApplication::setQuitOnLastWindowClosed(false);
  // Every mouse position the window system reports reaches the procedures
  // (while a key or button is held the loop shows each in a frame), so moves
  // that queue up are not merged.
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  SetMessageBoxHandler(ShowQtMessageBox);
  qtbackend::WatchHeldKeys();
}

}  // namespace tesk
