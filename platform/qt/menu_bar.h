#pragma once
// The menu bar of a window, built from a menu template. Choosing an item
// sends the window WM_COMMAND with the item's identifier and no control,
// from the queue once the menu has closed. Items can start disabled and have
// accelerators (the template's); EnableMenuItem and SetMenuItemText change
// them later.

#include <QMenuBar>

#include "platform/resource_templates.h"
#include "platform/window.h"

namespace tesk::qtbackend {

QMenuBar* BuildMenuBar(const MenuTemplate& menu, WindowHandle window, QWidget* parent);

}  // namespace tesk::qtbackend
