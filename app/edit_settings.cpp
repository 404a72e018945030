/*
 * Changes the tool's brush size and mirror, keeping each within what the edits accept. Steps and
 * Next Mirror confirm with a notice, while the direct choices ignore a bad value silently.
 */
#include "app/edit_settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/options_refresh.h"
#include "app/status_notice.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "terrain/brush.h"

namespace tesk {
namespace {

MapExtent OpenMapExtent() {
  return {Map.MapWidth, Map.MapHeight};
}

}  // namespace

void StepBrushSize(int32_t step) {
  // Signed, so that size 1 with step -1 gives 0 and is clamped back to 1 instead of wrapping.
  const int32_t size = static_cast<int32_t>(Tool.BrushSize) + step;
  Tool.BrushSize = static_cast<uint32_t>(
      std::clamp(size, static_cast<int32_t>(kSmallestBrush), static_cast<int32_t>(kLargestBrush)));
  char text[32];
  std::snprintf(text, sizeof text, "Brush size %u", static_cast<unsigned>(Tool.BrushSize));
  ShowStatusNotice(text);
}

void ChooseBrushSize(uint32_t size) {
  if (size >= kSmallestBrush && size <= kLargestBrush) Tool.BrushSize = size;
}

void ChooseMirror(MirrorMode mode) {
  // The range test comes first, so MirrorIsExact is asked only about listed modes.
  if (static_cast<uint32_t>(mode) < kMirrorModeCount && MirrorIsExact(mode, OpenMapExtent())) {
    Tool.Mirror = static_cast<uint32_t>(mode);
  }
}

void ChooseNextMirror() {
  // Counts from the mode in effect, which may differ from the stored one.
  const uint32_t from = static_cast<uint32_t>(MirrorInEffect().mode);
  // The last step comes back to the starting mode itself, so None is found again when nothing else
  // is exact.
  for (uint32_t step = 1; step <= kMirrorModeCount; ++step) {
    const auto mode = static_cast<MirrorMode>((from + step) % kMirrorModeCount);
    if (!MirrorIsExact(mode, OpenMapExtent())) continue;
    Tool.Mirror = static_cast<uint32_t>(mode);
    break;
  }
  std::string text = std::string("Mirror: ") + kMirrorModeNames[Tool.Mirror];
  if (Tool.Mirror == 0 && from == 0) text += " (no other mirror is exact for this map's size)";
  ShowStatusNotice(text.c_str());
  RequestOptionsRefresh();
}

}  // namespace tesk
