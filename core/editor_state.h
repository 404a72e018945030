#pragma once
// The editor's session state beside the map: what the view shows, the tool
// the keys and dialogs choose, and the pending input events. Three records,
// one per writer; the map itself is a value of its own (core/map_data.h).
// One each per process, on the main thread only. Only app/ writes them (and
// ResetEditorState here resets them); terrain/ and region/ read them where
// they draw the editor's view, its cursor, its previews and the view's
// rectangle on the radar. The routines that edit, compose, analyse, read or
// write a map take what they need of them as parameters and never reach
// them, so those run on any thread.

#include <array>
#include <cstdint>

namespace tesk {

enum EditModeValue : uint32_t {
  kSelectMode = 0,
  kTerrainMode = 1,
  kDoadsMode = 2,
  kResourceMode = 3,
  kPlayersMode = 4,
};
// The modes by value, as the Options dialog's Mode list names them.
inline constexpr std::array<const char*, 5> kEditModeNames = {"Select", "Terrain", "Doads",
                                                              "Resource", "Players"};

// The editor's view is 25 x 19 square tiles of 32 x 32 pixels (800 x 608).
inline constexpr uint32_t kViewColumns = 25;
inline constexpr uint32_t kViewRows = 19;
inline constexpr int32_t kViewWidth = static_cast<int32_t>(32 * kViewColumns);
inline constexpr int32_t kViewHeight = static_cast<int32_t>(32 * kViewRows);

// The window's view at its start-up size, in pixels; it shows kViewColumns
// squares and kViewRows, the last cut to 24 pixels.
inline constexpr uint32_t kStartupShownWidth = 800, kStartupShownHeight = 600;

// The squares, whole or cut, that cover this many pixels.
constexpr uint32_t SquaresCovering(uint32_t pixels) {
  return (pixels + 31) / 32;
}

// The view's scales: at 1:2 and 1:4 it shows 2 and 4 times the squares each
// way, drawn at full size into a larger frame and reduced.
inline constexpr uint32_t kLargestViewScale = 4;

// Column and row, in square tiles, of the tile in the view's top-left corner.
struct ViewOriginPoint {
  uint32_t column = 0;
  uint32_t row = 0;
};

// A view of the map: the square tile in its top-left corner and its size in
// square tiles. The editor shows the one at its ViewOrigin (EditorView),
// kViewColumns x kViewRows at the start-up size and 1:1; tools draw others.
struct ViewArea {
  ViewOriginPoint origin;
  uint32_t columns = kViewColumns;
  uint32_t rows = kViewRows;
};

// One event of each kind, recorded by the window procedure and consumed by
// the next frame. A newer event of the same kind overwrites an older one.
// The hill keys' arming and direction are latched here too. Written by app/:
// the window procedure (main_window_proc) and the status bar's cursor info
// (cursor_info) record the events, the key commands (key_commands) and the
// click steps (input_steps) consume them, and the key commands arm and
// release the hill keys.
struct InputLatchRecord {
  uint32_t MouseX = 0;
  uint32_t MouseY = 0;
  uint32_t LeftDownPending = 0;
  uint32_t RightDownPending = 0;
  uint32_t KeyDownCode = 0;
  uint32_t KeyDownPending = 0;
  uint32_t KeyUpCode = 0;
  uint32_t KeyUpPending = 0;
  int32_t HillDirection = -1;  // -1 none, 0 lower, 1 raise
  bool LowerHillArmed = false;
  bool RaiseHillArmed = false;
};

// What the view shows: the square in its top-left corner, its scale and
// the window pixels it fills, and whether the terrain view must be drawn
// again. Written by app/: scrolling (view_scrolling, scroll_bars), zoom
// (view_zoom), the window's size (view_size), View > Show All Start Positions
// (menu_commands), which asks for the terrain view again, and the frame
// (frame_pipeline), which draws it and clears ViewDirty. Edits draw the
// terrain view themselves (DrawTerrainView) and do not write here.
struct ViewState {
  ViewOriginPoint ViewOrigin;
  bool ViewDirty = false;
  uint32_t ViewScale = 1;  // 1, 2 or 4: the view shows 1:ViewScale
  // The pixels of the window that show the view at 1:1: the client area less
  // the bars, never less than the start-up 800 x 600.
  uint32_t ShownWidth = kStartupShownWidth;
  uint32_t ShownHeight = kStartupShownHeight;
};

// The editor's tool: the edit mode and its items, the altitude and tile set
// the hill keys edit at, the brush and the mirror, and the overlays shown.
// Written by app/: the keys (key_commands, paint_keys), the brush and mirror
// choices of the keys, the Options dialog and the View menu (edit_settings),
// the Options dialog (options_dialog), View > Show All Start Positions
// (menu_commands), and New Map, which sets the altitude (new_map_dialog,
// document_edits). Open only reads the altitude.
struct ToolState {
  uint32_t EditMode = kSelectMode;
  uint32_t CurrentDoadKind = 1;
  uint32_t CurrentPlayer = 1;
  uint32_t PickedValue = 1;
  uint32_t PaintValue = 0;
  uint32_t CurrentAltitude = 64;
  uint32_t CurrentTileset = 1;
  // The hill keys' brush: the cells within BrushSize - 1 steps of the cell
  // under the mouse (1 to 4); and the mirror every edit is repeated in
  // (terrain/mirror.h, 0 None).
  uint32_t BrushSize = 1;
  uint32_t Mirror = 0;
  bool ShowWalkMap = false;
  bool ShowAltitudeMap = false;
  bool ShowGrid = false;
  bool TextOverlayOn = false;
  bool ShowAllStartPositions = false;  // every player's marker, else CurrentPlayer's
};

extern ViewState View;
extern ToolState Tool;
extern InputLatchRecord InputLatch;

// The squares the editor's view draws at 1:1: those that cover the shown
// pixels (kViewColumns x kViewRows at the start-up size).
inline ViewArea EditorViewAtFullSize() {
  return {View.ViewOrigin, SquaresCovering(View.ShownWidth), SquaresCovering(View.ShownHeight)};
}
// The squares the editor's view draws: ViewScale times as many each way at
// the smaller scales.
inline ViewArea EditorView() {
  const ViewArea full = EditorViewAtFullSize();
  return {full.origin, full.columns * View.ViewScale, full.rows * View.ViewScale};
}

void ResetEditorState();

}  // namespace tesk
