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

enum class MenuItemKind : uint32_t {
  kCommand,
  kCheck,    // a command with a check mark (CheckMenuItem)
  kSubmenu,  // a list of items given at run time (SetSubmenuItems)
};

struct MenuItemTemplate {
  uint32_t id = kMenuSeparator;    // the WM_COMMAND identifier, or a separator
  const char* text = nullptr;      // '&' marks the mnemonic
  const char* shortcut = nullptr;  // shown beside the text and run from the keyboard: "Ctrl+S"
  MenuItemKind kind = MenuItemKind::kCommand;
};

struct MenuPopupTemplate {
  const char* text = nullptr;
  std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
  uint32_t resourceId = 0;
  std::span<const MenuPopupTemplate> popups;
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
