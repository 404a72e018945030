#pragma once
// The display and the artwork as the editor's start-up makes them, read from
// the working directory's parent: the build's generated tree, since tests
// run in its bin/.

#include "platform/toolkit.h"
#include "render/art_loading.h"

namespace tesk {

// The failure, if any, as the editor's start-up would get it.
[[nodiscard]] inline DisplayStatus StartDisplayWithArtwork() {
  StartToolkit();
  return InitDisplayWithArtwork(&DecodeBitmap);
}

}  // namespace tesk
