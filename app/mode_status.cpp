#include "app/mode_status.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "app/shell_state.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "platform/window.h"

namespace tesk {
namespace {

// The two tile sets of new levels by what they are made of.
constexpr std::array<const char*, 2> kTilesetMaterials = {"Mud", "Sulphur"};

// The text is made in place: keys change the mode inside the frame, which
// allocates nothing.
struct ModeStatusBuffer {
  char text[64] = {};
};
ModeStatusBuffer ModeStatus;

// The item the mode works with; empty for Select and Resource.
std::string_view ModeItemText() {
  switch (Tool.EditMode) {
    case kTerrainMode:
      return Tool.CurrentTileset < kTilesetMaterials.size() ? kTilesetMaterials[Tool.CurrentTileset]
                                                            : "";
    case kDoadsMode: {
      const char* name = DoadKindTable(Tool.CurrentDoadKind).itemName;
      return name == nullptr ? "" : name;
    }
    case kPlayersMode: {
      if (Tool.CurrentPlayer < 1 || Tool.CurrentPlayer > kPlayerCount) return "";
      // The Item list entry without its trailing blanks.
      std::string_view name = kPlayerItemNames[Tool.CurrentPlayer - 1];
      return name.substr(0, name.find_last_not_of(' ') + 1);
    }
    default:
      return "";
  }
}

}  // namespace

std::string_view ModeStatusText() {
  if (Tool.EditMode >= kEditModeNames.size()) return "";
  const std::string_view item = ModeItemText();
  const int length = item.empty() ? std::snprintf(ModeStatus.text, sizeof ModeStatus.text, "%s",
                                                  kEditModeNames[Tool.EditMode])
                                  : std::snprintf(ModeStatus.text, sizeof ModeStatus.text,
                                                  "%s: %.*s", kEditModeNames[Tool.EditMode],
                                                  static_cast<int>(item.size()), item.data());
  return {ModeStatus.text, static_cast<size_t>(length)};
}

void ShowModeStatus() {
  SendMessage(Shell.StatusBar, SB_SETTEXT, kModeStatusPart, TextParam(ModeStatusText().data()));
}

}  // namespace tesk
