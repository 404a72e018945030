#pragma once
// The editor's resources: menu 600 and the dialogs 700 (About), 1000 (New
// Map), 2000 (Options), 3000 (Resize Map) and 4000 (Generate Map), with the identifiers the
// procedures address.

#include <cstdint>
#include <string_view>

#include "platform/resource_templates.h"

namespace tesk {

// Menu 600.
inline constexpr uint32_t kMenuNewMap = 1110;
inline constexpr uint32_t kMenuGenerateMap = 1115;
inline constexpr uint32_t kMenuOpenMap = 1120;
inline constexpr uint32_t kMenuRecentMaps = 1125;      // the submenu
inline constexpr uint32_t kMenuRecentMapFirst = 1150;  // its entries, newest first
inline constexpr uint32_t kMenuSaveMap = 1130;
inline constexpr uint32_t kMenuSaveMapAs = 1140;
inline constexpr uint32_t kMenuExportSelection = 1150;
inline constexpr uint32_t kMenuExit = 1190;
inline constexpr uint32_t kMenuUndo = 1310;
inline constexpr uint32_t kMenuRedo = 1320;
inline constexpr uint32_t kMenuCut = 1330;
inline constexpr uint32_t kMenuCopy = 1340;
inline constexpr uint32_t kMenuPaste = 1350;
inline constexpr uint32_t kMenuPasteFromFile = 1355;
inline constexpr uint32_t kMenuDelete = 1360;
inline constexpr uint32_t kMenuSelectAll = 1370;
inline constexpr uint32_t kMenuFlipLeftRight = 1380;
inline constexpr uint32_t kMenuFlipTopBottom = 1390;
inline constexpr uint32_t kMenuResizeMap = 1410;
inline constexpr uint32_t kMenuRegenerateOutside = 1420;
inline constexpr uint32_t kMenuMiniMap = 1210;
inline constexpr uint32_t kMenuOptions = 1220;
inline constexpr uint32_t kMenuProblems = 1230;
inline constexpr uint32_t kMenuReachability = 1240;
inline constexpr uint32_t kMenuAllStartPositions = 1250;
inline constexpr uint32_t kMenuNextMirror = 1260;
inline constexpr uint32_t kMenuZoomIn = 1270;
inline constexpr uint32_t kMenuZoomOut = 1280;
inline constexpr uint32_t kMenuActualSize = 1290;
inline constexpr uint32_t kMenuLegend = 1295;
inline constexpr uint32_t kMenuKeyboardHelp = 1980;
inline constexpr uint32_t kMenuAbout = 1990;

// The Edit menu's texts with nothing to undo or redo; the name of the step
// goes before the tab.
inline constexpr std::string_view kUndoItemText = "&Undo\tCtrl+Z";
inline constexpr std::string_view kRedoItemText = "&Redo\tCtrl+Y";

// Dialog 1000, New Map.
inline constexpr uint32_t kNewMapCreate = 1001;
inline constexpr uint32_t kNewMapCancel = 1002;
inline constexpr uint32_t kNewMapHeightList = 1004;
inline constexpr uint32_t kNewMapWidthList = 1006;
inline constexpr uint32_t kNewMapAltitudeList = 1008;
inline constexpr uint32_t kNewMapSizeNote = 1010;  // the size made and the mirrors it allows

// Dialog 2000, Options.
inline constexpr uint32_t kOptionsAltitudeUpDown = 2001;
inline constexpr uint32_t kOptionsModeList = 2002;
inline constexpr uint32_t kOptionsCurrentAltitude = 2003;
inline constexpr uint32_t kOptionsShowAltitudeMap = 2005;
inline constexpr uint32_t kOptionsShowWalkMap = 2006;
inline constexpr uint32_t kOptionsMinAltitude = 2011;
inline constexpr uint32_t kOptionsMaxAltitude = 2012;
inline constexpr uint32_t kOptionsShowGrid = 2014;
inline constexpr uint32_t kOptionsItemList = 2015;
inline constexpr uint32_t kOptionsMapWidth = 2016;
inline constexpr uint32_t kOptionsMapHeight = 2017;
inline constexpr uint32_t kOptionsBrushList = 2021;   // brush sizes 1 to 4
inline constexpr uint32_t kOptionsMirrorList = 2022;  // kMirrorModeNames, the inexact ones grey
inline constexpr uint32_t kOptionsMirrorNote = 2023;  // why the grey ones are

// Dialog 3000, Resize Map.
inline constexpr uint32_t kResizeApply = 3001;
inline constexpr uint32_t kResizeCancel = 3002;
inline constexpr uint32_t kResizeWidthList = 3004;
inline constexpr uint32_t kResizeHeightList = 3006;
inline constexpr uint32_t kResizeAnchorList = 3008;
inline constexpr uint32_t kResizeDrops = 3009;

// Dialog 4000, Generate Map.
inline constexpr uint32_t kGeneratePlayersList = 4001;  // 2 to 8
inline constexpr uint32_t kGenerateWidthList = 4002;
inline constexpr uint32_t kGenerateHeightList = 4003;
inline constexpr uint32_t kGenerateModeList = 4004;  // kMirrorModeNames, the unfit ones grey
inline constexpr uint32_t kGenerateModeNote = 4005;  // why the grey ones are
inline constexpr uint32_t kGenerateHills = 4006;
inline constexpr uint32_t kGenerateResources = 4007;
inline constexpr uint32_t kGenerateTrees = 4008;
inline constexpr uint32_t kGenerateCandidates = 4009;
inline constexpr uint32_t kGenerateSeed = 4010;
inline constexpr uint32_t kGenerateNewSeed = 4011;
inline constexpr uint32_t kGeneratePreview = 4012;
inline constexpr uint32_t kGenerateApply = 4013;  // Generate: opens the map
inline constexpr uint32_t kGenerateCancel = 4014;
inline constexpr uint32_t kGeneratePicture = 4015;  // the previewed candidate
inline constexpr uint32_t kGenerateSummary = 4016;  // which candidate, or why none
inline constexpr uint32_t kGenerateFigures = 4017;  // its fairness figures

// Dialog 700, About.
inline constexpr uint32_t kAboutOk = 1;

extern const MenuTemplate kMainMenu;             // 600
extern const DialogTemplate kAboutDialog;        // 700
extern const DialogTemplate kNewMapDialog;       // 1000
extern const DialogTemplate kOptionsDialog;      // 2000
extern const DialogTemplate kResizeMapDialog;    // 3000
extern const DialogTemplate kGenerateMapDialog;  // 4000

}  // namespace tesk
