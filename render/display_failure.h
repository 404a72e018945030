#pragma once
// What stopped the display or its artwork from being made. The routines that
// make them write their debug texts as they go and return the failure; the
// program decides how to end on it (the editor: app/fatal_exit.h).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/image_loader.h"

namespace tesk {

enum class DisplayStep : uint8_t {
  CreateSurface,   // a surface could not be created
  ClearFrame,      // the frame could not be cleared
  DrawingContext,  // no drawing context over an artwork surface
  LoadBitmap,      // a bitmap of the artwork did not load
  ColorKey,        // an artwork surface's colour key could not be set
};

struct DisplayFailure {
  DisplayStep step = DisplayStep::CreateSurface;
  uint32_t surfaceCode = 0;  // the surface call's result, for the surface steps
  std::string file{};        // LoadBitmap: the bitmap as the asset table spells it
  ImageFileStatus bitmap = ImageFileStatus::Loaded;  // LoadBitmap: why it did not load
  // How the editor ends on it, after the debug texts already written: the
  // text of its fail box (none when empty), and whether it ends at once
  // rather than after FatalExit's pause.
  std::string failBoxText{};
  bool endsAtOnce = false;
};

// Nothing when the step succeeded.
using DisplayStatus = std::optional<DisplayFailure>;

}  // namespace tesk
