/*
 * Greys or activates the menu items of the region commands. Four flags hold the wanted state:
 * ShowRegionMenuState sets three, the clipboard's handler the fourth, and both end in ShowAll. It
 * compares them with Shown, the state the menu last got, so a call that changes nothing touches no
 * item.
 */
#include "app/region_menu.h"

#include "app/resources.h"
#include "app/shell_state.h"
#include "platform/clipboard.h"
#include "platform/window.h"
#include "region/region_file.h"

namespace tesk {
namespace {

struct RegionMenuShown {
  WindowHandle window = 0;  // a new window shows its template's items
  bool selected = true;
  bool deletable = true;
  bool floating = true;
  bool clipboardRegion = true;
};
RegionMenuShown Shown;
// What the region commands last asked for; the clipboard's watch shows it
// again with the new Paste state.
bool Selected = false;
bool ObjectsSelected = false;
bool Floating = false;
bool ClipboardRegion = false;

void ShowItems(std::initializer_list<uint32_t> items, bool enabled, bool& shown, bool fresh) {
  // fresh skips the comparison, since shown still tells of the window before.
  if (!fresh && shown == enabled) return;
  for (uint32_t item : items) EnableMenuItem(Shell.MainWindow, item, enabled);
  shown = enabled;
}

void ShowAll() {
  // The flags are already stored, so a call before the window exists is made good by the next one
  // after it.
  if (Shell.MainWindow == 0) return;
  const bool fresh = Shown.window != Shell.MainWindow;
  Shown.window = Shell.MainWindow;
  ShowItems({kMenuCut, kMenuCopy, kMenuExportSelection, kMenuRegenerateOutside}, Selected,
            Shown.selected, fresh);
  ShowItems({kMenuDelete}, Selected || ObjectsSelected, Shown.deletable, fresh);
  ShowItems({kMenuFlipLeftRight, kMenuFlipTopBottom}, Floating, Shown.floating, fresh);
  ShowItems({kMenuPaste}, ClipboardRegion, Shown.clipboardRegion, fresh);
}

}  // namespace

void ShowRegionMenuState(bool selected, bool objectsSelected, bool floating) {
  Selected = selected;
  ObjectsSelected = objectsSelected;
  Floating = floating;
  ShowAll();
}

void WatchClipboardForPaste() {
  ClipboardRegion = ClipboardHolds(kRegionMimeType);
  SetClipboardChangeHandler([] {
    ClipboardRegion = ClipboardHolds(kRegionMimeType);
    ShowAll();
  });
  ShowAll();
}

}  // namespace tesk
