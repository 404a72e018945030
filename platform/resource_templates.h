#pragma once
// The shapes of menu and dialog resources. The editor's tables (app/
// resources) fill them; the window backend builds real menus and dialogs
// from them. Dialog positions and sizes are dialog units: a quarter of the
// dialog font's average character width across, an eighth of its height
// down.

#include <cstdint>
#include <span>

namespace tesk {

inline constexpr uint32_t kMenuSeparator = 0;
inline constexpr uint32_t kNoControlId = 0xFFFF;  // static texts nobody addresses

// Menu item states.
inline constexpr uint32_t MF_GRAYED = 1u << 0;  // shown disabled; it sends no command

struct MenuItemTemplate {
  uint32_t id = kMenuSeparator;  // the WM_COMMAND identifier, or a separator
  // '&' marks the mnemonic; a tab starts the shortcut text shown at the right
  // ("&Undo\tCtrl+Z"), which the accelerators below make work.
  const char* text = nullptr;
  uint32_t state = 0;      // MF_GRAYED
  bool checkable = false;  // shows a mark, set with CheckMenuItem
  bool submenu = false;    // a list of items given at run time (SetSubmenuItems)
};

struct MenuPopupTemplate {
  const char* text = nullptr;
  std::span<const MenuItemTemplate> items;
};

// Accelerator modifiers.
inline constexpr uint32_t FSHIFT = 1u << 2;
inline constexpr uint32_t FCONTROL = 1u << 3;
inline constexpr uint32_t FALT = 1u << 4;

// A key that chooses a menu item of the window while the item is enabled.
struct AcceleratorTemplate {
  uint32_t virtualKey = 0;  // a letter 'A' to 'Z', a digit '0' to '9', '=' or '-'
  uint32_t modifiers = 0;   // FSHIFT, FCONTROL, FALT
  uint32_t command = 0;     // the identifier of the item it chooses
};

struct MenuTemplate {
  uint32_t resourceId = 0;
  std::span<const MenuPopupTemplate> popups;
  std::span<const AcceleratorTemplate> accelerators = {};
};

enum class ControlKind : uint32_t {
  PushButton,
  DefaultPushButton,
  StaticText,
  ComboDropDown,      // editable text with a list
  ComboDropDownList,  // a list only
  Edit,
  UpDown,  // arrows that write their number into a buddy edit
  AutoCheckBox,
  ListBox,  // lines of text, one chosen at a time
  Picture,  // an image of 16-bit 565 pixels, scaled to fit (STM_SETPIXELS)
};

// Control styles.
inline constexpr uint32_t WS_DISABLED = 1u << 0;
inline constexpr uint32_t ES_RIGHT = 1u << 1;
inline constexpr uint32_t ES_READONLY = 1u << 2;
inline constexpr uint32_t kSunkenEdge = 1u << 3;  // the edits' client edge

struct DialogControlTemplate {
  uint32_t id = kNoControlId;
  ControlKind kind = ControlKind::StaticText;
  const char* text = "";
  int16_t x = 0;
  int16_t y = 0;
  int16_t width = 0;
  int16_t height = 0;
  uint32_t style = 0;
};

// Dialog styles.
inline constexpr uint32_t WS_CAPTION = 1u << 0;
inline constexpr uint32_t WS_SYSMENU = 1u << 1;
inline constexpr uint32_t WS_THICKFRAME = 1u << 2;
inline constexpr uint32_t WS_MINIMIZEBOX = 1u << 3;
inline constexpr uint32_t WS_MAXIMIZEBOX = 1u << 4;
inline constexpr uint32_t WS_POPUP = 1u << 5;
inline constexpr uint32_t DS_MODALFRAME = 1u << 6;
inline constexpr uint32_t kDialogVisible = 1u << 7;

struct DialogTemplate {
  uint32_t resourceId = 0;
  const char* caption = "";
  int16_t x = 0;  // from the owner's client area
  int16_t y = 0;
  int16_t width = 0;  // client area
  int16_t height = 0;
  uint32_t style = 0;
  const char* fontFace = nullptr;  // nullptr: the system font
  uint16_t fontPointSize = 0;
  std::span<const DialogControlTemplate> controls;
};

}  // namespace tesk
