#include "platform/qt/menu_bar.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include "platform/qt/window_records.h"

namespace tesk::qtbackend {
namespace {

// The item's identifier, kept on its action (for a submenu on the action
// that opens it), so that the editor can address it.
constexpr char kItemIdProperty[] = "teskMenuItemId";

uint32_t ItemIdOf(const QAction* action) {
  const QVariant id = action->property(kItemIdProperty);
  return id.isValid() ? id.toUInt() : kMenuSeparator;
}

void AddItem(QMenu* list, const MenuItemTemplate& item, WindowHandle window, QObject* owner) {
  if (item.id == kMenuSeparator) {
    list->addSeparator();
    return;
  }
  if (item.kind == MenuItemKind::kSubmenu) {
    QMenu* submenu = list->addMenu(QString::fromUtf8(item.text));
    submenu->menuAction()->setProperty(kItemIdProperty, item.id);
    submenu->setEnabled(false);  // until it has items
    return;
  }
  QAction* action = list->addAction(QString::fromUtf8(item.text));
  action->setProperty(kItemIdProperty, item.id);
  if (item.shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
  // The procedure sets the mark; a click only asks for the command.
  if (item.kind == MenuItemKind::kCheck) action->setCheckable(true);
  const uint32_t id = item.id;
  QObject::connect(action, &QAction::triggered, owner, [window, id, action] {
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window, id] { SendMessage(window, WM_COMMAND, MakeParam(id, 0), 0); },
        Qt::QueuedConnection);
  });
}

QAction* FindItem(WindowHandle window, uint32_t id) {
  WindowRecord* record = FindRecord(window);
  if (record == nullptr || record->widget == nullptr) return nullptr;
  const auto* bar = record->widget->findChild<QMenuBar*>();
  if (bar == nullptr) return nullptr;
  for (QAction* action : bar->findChildren<QAction*>()) {
    if (ItemIdOf(action) == id) return action;
  }
  return nullptr;
}

}  // namespace

QMenuBar* BuildMenuBar(const MenuTemplate& menu, WindowHandle window, QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  // Kept inside the window on desktops with a global menu, so the client
  // area has the same place everywhere.
  bar->setNativeMenuBar(false);
  for (const MenuPopupTemplate& popup : menu.popups) {
    QMenu* list = bar->addMenu(QString::fromUtf8(popup.text));
    for (const MenuItemTemplate& item : popup.items) AddItem(list, item, window, bar);
  }
  return bar;
}

}  // namespace tesk::qtbackend

namespace tesk {

void SetSubmenuItems(WindowHandle window, uint32_t submenuId,
                     std::span<const MenuItemTemplate> items) {
  QAction* opener = qtbackend::FindItem(window, submenuId);
  QMenu* submenu = opener == nullptr ? nullptr : opener->menu();
  if (submenu == nullptr) return;
  submenu->clear();
  for (const MenuItemTemplate& item : items) qtbackend::AddItem(submenu, item, window, submenu);
  submenu->setEnabled(!items.empty());
}

void CheckMenuItem(WindowHandle window, uint32_t id, bool checked) {
  QAction* action = qtbackend::FindItem(window, id);
  if (action != nullptr && action->isCheckable()) action->setChecked(checked);
}

}  // namespace tesk
