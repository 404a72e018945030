/*
 * Holds the main menu, its shortcuts and the five dialogs as constant tables; no code runs here.
 * The menu is built up from item arrays through kMenuPopups to kMainMenu, and each dialog from an
 * array of controls to the template that names it. Rows are positional: a control gives its
 * identifier, kind, text, left, top, width, height and style. The dialog procedures reach a
 * control by its identifier alone, so a row may be moved or reworded freely, but must keep its
 * identifier.
 */
#include "app/resources.h"

#include <array>

namespace tesk {
namespace {

using Kind = ControlKind;

// The letter after & picks the item from the keyboard and is unique within this menu: Exit has E,
// so Export Selection takes x. The text after the tab is only a label; the key itself works
// through kMenuAccelerators, and the two must be changed together.
constexpr auto kFileItems = std::to_array<MenuItemTemplate>({
    {kMenuNewMap, "&New Map\tCtrl+N"},
    {kMenuGenerateMap, "&Generate Map...\tCtrl+G"},
    {kMenuSeparator, nullptr},
    {kMenuOpenMap, "&Open Existing Map\tCtrl+O"},
    {kMenuRecentMaps, "&Recent Maps", 0, false, true},
    {kMenuSeparator, nullptr},
    {kMenuSaveMap, "&Save Map\tCtrl+S"},
    {kMenuSeparator, nullptr},
    {kMenuSaveMapAs, "Save Map &As\tCtrl+Shift+S"},
    {kMenuSeparator, nullptr},
    {kMenuExportSelection, "E&xport Selection..."},
    {kMenuSeparator, nullptr},
    {kMenuExit, "&Exit\tCtrl+Q"},
});
// Undo and Redo start grey because a new editor has no steps. data() gives a terminated string
// only because both constants view a whole literal. The region items carry no MF_GRAYED here:
// ShowAll in app/region_menu.cpp writes the state of each on its first run for a window, whatever
// the template says.
constexpr auto kEditItems = std::to_array<MenuItemTemplate>({
    {kMenuUndo, kUndoItemText.data(), MF_GRAYED},
    {kMenuRedo, kRedoItemText.data(), MF_GRAYED},
    {kMenuSeparator, nullptr},
    {kMenuCut, "Cu&t\tCtrl+X"},
    {kMenuCopy, "&Copy\tCtrl+C"},
    {kMenuPaste, "&Paste\tCtrl+V"},
    {kMenuPasteFromFile, "Paste &From File..."},
    {kMenuDelete, "&Delete\tDel"},
    {kMenuSeparator, nullptr},
    {kMenuSelectAll, "Select &All\tCtrl+A"},
    {kMenuSeparator, nullptr},
    {kMenuFlipLeftRight, "Flip Paste &Left-Right\tH"},
    {kMenuFlipTopBottom, "Flip Paste Top-&Bottom\tV"},
});
// Regenerate Outside Selection needs a selection, so it starts grey and then follows Cut and Copy
// in ShowAll.
constexpr auto kMapItems = std::to_array<MenuItemTemplate>({
    {kMenuResizeMap, "&Resize Map..."},
    {kMenuRegenerateOutside, "Re&generate Outside Selection\tCtrl+Shift+G", MF_GRAYED},
});
// The 0 for the flags is spelled out in two rows only to reach the field behind it.
constexpr auto kViewItems = std::to_array<MenuItemTemplate>({
    {kMenuMiniMap, "&Mini map"},
    {kMenuSeparator, nullptr},
    {kMenuZoomIn, "Zoom &In\tCtrl+="},
    {kMenuZoomOut, "Zoom O&ut\tCtrl+-"},
    {kMenuActualSize, "A&ctual Size\tCtrl+0"},
    {kMenuSeparator, nullptr},
    {kMenuOptions, "&Options"},
    {kMenuNextMirror, "Next M&irror"},
    {kMenuSeparator, nullptr},
    {kMenuProblems, "&Problems"},
    {kMenuReachability, "&Reachability", 0, true},
    {kMenuAllStartPositions, "Show All &Start Positions", 0, true},
    {kMenuLegend, "&Legend"},
});
// Neither text has a tab part, as neither item has a row in kMenuAccelerators.
constexpr auto kHelpItems = std::to_array<MenuItemTemplate>({
    {kMenuKeyboardHelp, "&Keyboard and Mouse"},
    {kMenuAbout, "&About"},
});
// The popups stand in the order of the menu bar, from left to right.
constexpr auto kMenuPopups = std::to_array<MenuPopupTemplate>({
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&Map", kMapItems},
    {"&View", kViewItems},
    {"&Help", kHelpItems},
});

// Redo also answers Ctrl+Shift+Z, the other desktops' habit.
constexpr auto kMenuAccelerators = std::to_array<AcceleratorTemplate>({
    {'N', FCONTROL, kMenuNewMap},
    {'G', FCONTROL, kMenuGenerateMap},
    {'G', FCONTROL | FSHIFT, kMenuRegenerateOutside},
    {'O', FCONTROL, kMenuOpenMap},
    {'S', FCONTROL, kMenuSaveMap},
    {'S', FCONTROL | FSHIFT, kMenuSaveMapAs},
    {'Q', FCONTROL, kMenuExit},
    {'Z', FCONTROL, kMenuUndo},
    {'Y', FCONTROL, kMenuRedo},
    {'Z', FCONTROL | FSHIFT, kMenuRedo},
    {'X', FCONTROL, kMenuCut},
    {'C', FCONTROL, kMenuCopy},
    {'V', FCONTROL, kMenuPaste},
    {'A', FCONTROL, kMenuSelectAll},
    {'=', FCONTROL, kMenuZoomIn},
    {'-', FCONTROL, kMenuZoomOut},
    {'0', FCONTROL, kMenuActualSize},
});

// Delete, H and V are keys of the view (app/region_editing.h), not
// shortcuts: H and V flip only while a paste floats.

constexpr auto kNewMapControls = std::to_array<DialogControlTemplate>({
    {kNewMapCreate, Kind::PushButton, "Create new map", 194, 11, 68, 19, 0},
    {kNewMapCancel, Kind::DefaultPushButton, "Cancel", 196, 42, 66, 19, 0},
    {1003, Kind::StaticText, "Map Size (Width x Height)", 6, 12, 96, 9, 0},
    {kNewMapWidthList, Kind::ComboDropDown, "", 16, 25, 58, 54, 0},
    {1005, Kind::StaticText, "X", 78, 27, 12, 11, 0},
    {kNewMapHeightList, Kind::ComboDropDown, "", 96, 25, 58, 50, 0},
    {kNewMapSizeNote, Kind::StaticText, "", 16, 41, 176, 11, 0},
    {1007, Kind::StaticText, "Base Altitude", 6, 55, 52, 9, 0},
    {kNewMapAltitudeList, Kind::ComboDropDown, "", 16, 68, 88, 57, 0},
    {1009, Kind::StaticText, "Base TileSet", 4, 90, 52, 9, 0},
});

// The disabled edits show limits and map size without taking input, while the current altitude is
// read-only and so can still be focused and copied. Labels that no procedure addresses may share
// kNoControlId. The mirror note has room for two lines: it starts at 177 and is 20 high, so it
// ends at 197, just above the map size edits at 199.
constexpr auto kOptionsControls = std::to_array<DialogControlTemplate>({
    {2010, Kind::StaticText, "Max Alt", 4, 5, 30, 11, 0},
    {kOptionsMaxAltitude, Kind::Edit, "", 52, 3, 28, 15, WS_DISABLED | kSunkenEdge},
    {2004, Kind::StaticText, "Crt Altitude", 4, 20, 40, 11, 0},
    {kOptionsCurrentAltitude, Kind::Edit, "", 52, 20, 28, 15, ES_RIGHT | ES_READONLY | kSunkenEdge},
    {kOptionsAltitudeUpDown, Kind::UpDown, "", 92, 16, 10, 24, 0},
    {2008, Kind::StaticText, "Min Alt", 4, 38, 26, 9, 0},
    {kOptionsMinAltitude, Kind::Edit, "", 52, 36, 28, 15, WS_DISABLED | kSunkenEdge},
    {2007, Kind::StaticText, "Mode", 4, 59, 24, 11, 0},
    {kOptionsModeList, Kind::ComboDropDownList, "", 32, 59, 94, 68, 0},
    {kNoControlId, Kind::StaticText, "Item", 16, 77, 22, 11, 0},
    {kOptionsItemList, Kind::ComboDropDownList, "", 46, 75, 94, 113, 0},
    {kOptionsShowAltitudeMap, Kind::AutoCheckBox, "Show Altitude Map", 4, 96, 78, 13, 0},
    {kOptionsShowWalkMap, Kind::AutoCheckBox, "Show Walk Map", 4, 112, 68, 13, 0},
    {kOptionsShowGrid, Kind::AutoCheckBox, "Show Grid", 4, 129, 48, 13, 0},
    {kNoControlId, Kind::StaticText, "Brush", 4, 147, 24, 11, 0},
    {kOptionsBrushList, Kind::ComboDropDownList, "", 32, 145, 40, 60, 0},
    {kNoControlId, Kind::StaticText, "Mirror", 4, 163, 26, 11, 0},
    {kOptionsMirrorList, Kind::ComboDropDownList, "", 32, 161, 94, 70, 0},
    {kOptionsMirrorNote, Kind::StaticText, "", 4, 177, 136, 20, 0},
    {kNoControlId, Kind::StaticText, "Map Size", 26, 203, 30, 11, 0},
    {kOptionsMapWidth, Kind::Edit, "", 64, 199, 28, 17, ES_RIGHT | WS_DISABLED | kSunkenEdge},
    {1005, Kind::StaticText, "X", 98, 201, 6, 11, 0},
    {kOptionsMapHeight, Kind::Edit, "", 108, 199, 30, 17, ES_RIGHT | WS_DISABLED | kSunkenEdge},
});

// A ComboDropDown takes typed text, which SideFromList reads as a number; the anchor is a
// ComboDropDownList, so it can only be chosen, and its index is what PlanFromDialog splits into
// column and row. A list's height counts its dropped part: the anchor's 54 + 110 = 164 runs past
// the dialog's 112. Cancel is the default button, so Enter leaves the map as it is.
constexpr auto kResizeMapControls = std::to_array<DialogControlTemplate>({
    {kNoControlId, Kind::StaticText, "New Size (Width x Height)", 6, 8, 96, 9, 0},
    {kResizeWidthList, Kind::ComboDropDown, "", 16, 20, 58, 54, 0},
    {kNoControlId, Kind::StaticText, "X", 78, 22, 12, 11, 0},
    {kResizeHeightList, Kind::ComboDropDown, "", 96, 20, 58, 54, 0},
    {kNoControlId, Kind::StaticText, "Anchor", 6, 42, 52, 9, 0},
    {kResizeAnchorList, Kind::ComboDropDownList, "", 16, 54, 88, 110, 0},
    {kResizeDrops, Kind::StaticText, "", 6, 76, 256, 28, 0},
    {kResizeApply, Kind::PushButton, "Resize", 194, 11, 68, 19, 0},
    {kResizeCancel, Kind::DefaultPushButton, "Cancel", 196, 42, 66, 19, 0},
});

// Settings fill the left column, the preview the right one from 164 on. The ranges stand only in
// the label texts; the edits have no style that limits what is typed, so a changed range needs its
// label changed here as well. Enter generates, unlike in New Map and Resize Map, where it cancels.
constexpr auto kGenerateMapControls = std::to_array<DialogControlTemplate>({
    {kNoControlId, Kind::StaticText, "Players", 6, 8, 50, 9, 0},
    {kGeneratePlayersList, Kind::ComboDropDownList, "", 62, 6, 40, 100, 0},
    {kNoControlId, Kind::StaticText, "Size (Width x Height)", 6, 24, 90, 9, 0},
    {kGenerateWidthList, Kind::ComboDropDown, "", 16, 36, 50, 100, 0},
    {kNoControlId, Kind::StaticText, "X", 70, 38, 8, 9, 0},
    {kGenerateHeightList, Kind::ComboDropDown, "", 82, 36, 50, 100, 0},
    {kNoControlId, Kind::StaticText, "Symmetry", 6, 56, 50, 9, 0},
    {kGenerateModeList, Kind::ComboDropDownList, "", 62, 54, 90, 80, 0},
    {kGenerateModeNote, Kind::StaticText, "", 6, 70, 150, 36, 0},
    {kNoControlId, Kind::StaticText, "Hills (0 to 100)", 6, 110, 80, 9, 0},
    {kGenerateHills, Kind::Edit, "", 112, 108, 40, 13, ES_RIGHT | kSunkenEdge},
    {kNoControlId, Kind::StaticText, "Resources (0 to 100)", 6, 126, 100, 9, 0},
    {kGenerateResources, Kind::Edit, "", 112, 124, 40, 13, ES_RIGHT | kSunkenEdge},
    {kNoControlId, Kind::StaticText, "Trees (1 to 100)", 6, 142, 80, 9, 0},
    {kGenerateTrees, Kind::Edit, "", 112, 140, 40, 13, ES_RIGHT | kSunkenEdge},
    {kNoControlId, Kind::StaticText, "Candidates (1 to 64)", 6, 158, 100, 9, 0},
    {kGenerateCandidates, Kind::Edit, "", 112, 156, 40, 13, ES_RIGHT | kSunkenEdge},
    {kNoControlId, Kind::StaticText, "Seed", 6, 176, 24, 9, 0},
    {kGenerateSeed, Kind::Edit, "", 32, 174, 120, 13, ES_RIGHT | kSunkenEdge},
    {kGenerateNewSeed, Kind::PushButton, "New Seed", 6, 192, 70, 16, 0},
    {kGeneratePreview, Kind::PushButton, "Preview", 82, 192, 70, 16, 0},
    {kGenerateApply, Kind::DefaultPushButton, "Generate", 6, 214, 70, 16, 0},
    {kGenerateCancel, Kind::PushButton, "Cancel", 82, 214, 70, 16, 0},
    {kGeneratePicture, Kind::Picture, "", 164, 6, 170, 140, 0},
    {kGenerateSummary, Kind::StaticText, "", 164, 150, 170, 18, 0},
    {kGenerateFigures, Kind::ListBox, "", 164, 170, 170, 62, 0},
});

// Each line of text is a control of its own, 8 high and 8 below the last. The last one ends at 80
// + 8 = 88 and OK starts at 96, so one more line fits before the button has to move down.
constexpr auto kAboutControls = std::to_array<DialogControlTemplate>({
    {kNoControlId, Kind::StaticText, "Tesk Map Editor", 10, 12, 175, 8, 0},
    {kNoControlId, Kind::StaticText, "Usefull Keys while in Terrain mode:", 4, 40, 175, 8, 0},
    {kNoControlId, Kind::StaticText, "-Use Key 8 to place UP hill", 8, 48, 175, 8, 0},
    {kNoControlId, Kind::StaticText, "-Use Key 7 to place Down hill", 8, 56, 175, 8, 0},
    {kNoControlId, Kind::StaticText, "-BS will remove last placed resouce or doad", 8, 64, 175, 8,
     0},
    {kNoControlId, Kind::StaticText, "-Each valid map MUST have at least: ", 8, 72, 175, 8, 0},
    {kNoControlId, Kind::StaticText, " 1 resource, 1 doad, 1 start point and even size", 8, 80, 175,
     8, 0},
    {kAboutOk, Kind::DefaultPushButton, "OK", 150, 96, 32, 14, 0},
});

}  // namespace

// The header's extern declarations give this and the dialog templates external linkage; a
// namespace-scope const without them would be local to this file.
const MenuTemplate kMainMenu = {600, kMenuPopups, kMenuAccelerators};

// The one dialog that can be resized and maximised. Positions and sizes are in dialog units, which
// scale with the font, so another font or point size changes the whole layout.
const DialogTemplate kNewMapDialog = {
    1000,
    "New Map Parameters",
    6,
    6,
    273,
    168,
    kDialogVisible | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
    "MS Sans Serif",
    8,
    kNewMapControls,
};

// As wide as New Map, with its two buttons in the same places. The drop text ends at 76 + 28 =
// 104, which leaves 8 units below it.
const DialogTemplate kResizeMapDialog = {
    3000,
    "Resize Map",
    6,
    6,
    273,
    112,
    kDialogVisible | WS_CAPTION | WS_SYSMENU,
    "MS Sans Serif",
    8,
    kResizeMapControls,
};

// The size follows the right column: the picture ends at 164 + 170 = 334 and the figures at 170 +
// 62 = 232, leaving a margin of 6 on both sides.
const DialogTemplate kGenerateMapDialog = {
    4000,
    "Generate Map",
    6,
    6,
    340,
    238,
    kDialogVisible | WS_CAPTION | WS_SYSMENU,
    "MS Sans Serif",
    8,
    kGenerateMapControls,
};

// Its handle is kept in Shell while it is open, so other code can refresh it, as ShowReplacedMap
// does. The lowest controls end at 199 + 17 = 216 of 221; a new row needs a taller dialog.
const DialogTemplate kOptionsDialog = {
    2000,
    "Options",
    6,
    6,
    144,
    221,
    kDialogVisible | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    "MS Sans Serif",
    8,
    kOptionsControls,
};

// Names no font, so its units are not tied to the 8-point MS Sans Serif of the other four dialogs,
// and positions cannot be carried over from them unchanged.
const DialogTemplate kAboutDialog = {
    700,
    "About",
    10,
    10,
    220,
    150,
    kDialogVisible | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    nullptr,
    0,
    kAboutControls,
};

}  // namespace tesk
