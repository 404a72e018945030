#pragma once
// The display and the artwork as the editor's start-up makes them, read from
// the working directory's parent: the build's generated tree, since tests
// run in its bin/. A file that does not load ends the process as it ends the
// editor.

#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"

namespace tesk {

inline void StartDisplayWithArtwork() {
  StartToolkit();
  InitDisplay();
  ClearBackSurface();
  LoadDoadSprites();
  LoadBitmapArtwork();
}

}  // namespace tesk
