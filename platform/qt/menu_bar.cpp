#include "platform/qt/menu_bar.h"

#include <QCoreApplication>
#include <QMenu>

#include "platform/qt/window_records.h"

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
      action->setData(id);
      action->setCheckable(item.checkable);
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

namespace tesk {

void CheckMenuItem(WindowHandle window, uint32_t identifier, bool checked) {
  const qtbackend::WindowRecord* record = qtbackend::FindRecord(window);
  if (record == nullptr || record->widget == nullptr) return;
  for (QMenu* menu : record->widget->findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      if (action->isCheckable() && action->data().toUInt() == identifier) {
        action->setChecked(checked);
      }
    }
  }
}

}  // namespace tesk
