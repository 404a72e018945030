#include "platform/qt/menu_bar.h"

#include <QCoreApplication>
#include <QMenu>

namespace tesk::qtbackend {

QMenuBar* BuildMenuBar(const MenuTemplate& menu, WindowHandle window, QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  // Kept inside the window on desktops with a global menu, so the client
  // area has the same place everywhere.
  bar->setNativeMenuBar(false);
  for (const MenuPopupTemplate& popup : menu.popups) {
    QMenu* list = bar->addMenu(QString::fromUtf8(popup.text));
    for (const MenuItemTemplate& item : popup.items) {
      if (item.id == kMenuSeparator) {
        list->addSeparator();
        continue;
      }
      QAction* action = list->addAction(QString::fromUtf8(item.text));
      const uint32_t id = item.id;
      QObject::connect(action, &QAction::triggered, bar, [window, id] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [window, id] { SendMessage(window, WM_COMMAND, MakeParam(id, 0), 0); },
            Qt::QueuedConnection);
      });
    }
  }
  return bar;
}

}  // namespace tesk::qtbackend
