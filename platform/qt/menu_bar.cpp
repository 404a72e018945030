#include "platform/qt/menu_bar.h"

#include <QCoreApplication>
#include <QMenu>

#include "platform/qt/client_area.h"
#include "platform/qt/window_records.h"

namespace tesk::qtbackend {
namespace {

// The item of the menu bar with the command identifier, or nullptr.
QAction* FindItem(const QMenuBar& bar, uint32_t id) {
  for (const QAction* popup : bar.actions()) {
    if (popup->menu() == nullptr) continue;
    for (QAction* item : popup->menu()->actions()) {
      if (!item->isSeparator() && item->data().toUInt() == id) return item;
    }
  }
  return nullptr;
}

QKeySequence KeyOf(const AcceleratorTemplate& accelerator) {
  Qt::KeyboardModifiers modifiers;
  if (accelerator.modifiers & FSHIFT) modifiers |= Qt::ShiftModifier;
  if (accelerator.modifiers & FCONTROL) modifiers |= Qt::ControlModifier;
  if (accelerator.modifiers & FALT) modifiers |= Qt::AltModifier;
  // Letters, digits, '=' and '-' are their own Qt keys (letters and digits
  // are also their virtual keys).
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(accelerator.virtualKey)));
}

QAction* ItemOfWindow(WindowHandle window, uint32_t id) {
  WindowRecord* record = FindRecord(window);
  if (record == nullptr || record->kind != RecordKind::ClassWindow) return nullptr;
  const auto* frame = static_cast<const FrameWidget*>(record->widget.data());
  if (frame == nullptr || frame->menuBar == nullptr) return nullptr;
  return FindItem(*frame->menuBar, id);
}

void AddItem(QMenu* list, const MenuItemTemplate& item, WindowHandle window, QObject* owner) {
  if (item.id == kMenuSeparator) {
    list->addSeparator();
    return;
  }
  const uint32_t id = item.id;
  if (item.submenu) {
    QMenu* submenu = list->addMenu(QString::fromUtf8(item.text));
    submenu->menuAction()->setData(id);
    submenu->setEnabled(false);  // until it has items
    return;
  }
  QAction* action = list->addAction(QString::fromUtf8(item.text));
  action->setData(id);
  action->setEnabled((item.state & MF_GRAYED) == 0);
  action->setCheckable(item.checkable);
  QObject::connect(action, &QAction::triggered, owner, [window, id] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window, id] { SendMessage(window, WM_COMMAND, MakeParam(id, 0), 0); },
        Qt::QueuedConnection);
  });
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
  // The item's shortcuts, so that they act only while it is enabled; the
  // menu shows the text after the item's tab instead of these.
  for (const AcceleratorTemplate& accelerator : menu.accelerators) {
    QAction* action = FindItem(*bar, accelerator.command);
    if (action == nullptr) continue;
    QList<QKeySequence> keys = action->shortcuts();
    keys.append(KeyOf(accelerator));
    action->setShortcuts(keys);
  }
  return bar;
}

}  // namespace tesk::qtbackend

namespace tesk {

void EnableMenuItem(WindowHandle window, uint32_t itemId, bool enabled) {
  if (QAction* action = qtbackend::ItemOfWindow(window, itemId)) action->setEnabled(enabled);
}

void SetMenuItemText(WindowHandle window, uint32_t itemId, const char* text) {
  if (QAction* action = qtbackend::ItemOfWindow(window, itemId)) {
    action->setText(QString::fromUtf8(text == nullptr ? "" : text));
  }
}

void CheckMenuItem(WindowHandle window, uint32_t itemId, bool checked) {
  QAction* action = qtbackend::ItemOfWindow(window, itemId);
  if (action != nullptr && action->isCheckable()) action->setChecked(checked);
}

void SetSubmenuItems(WindowHandle window, uint32_t submenuId,
                     std::span<const MenuItemTemplate> items) {
  QAction* opener = qtbackend::ItemOfWindow(window, submenuId);
  QMenu* submenu = opener == nullptr ? nullptr : opener->menu();
  if (submenu == nullptr) return;
  submenu->clear();
  for (const MenuItemTemplate& item : items) qtbackend::AddItem(submenu, item, window, submenu);
  submenu->setEnabled(!items.empty());
}

}  // namespace tesk
