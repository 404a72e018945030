#pragma once
// What tesk-map says when the editor's display or its artwork fails.

#include <string>
#include <string_view>

#include "render/display_failure.h"

namespace tesk::mapcli {

// The failure in tesk-map's words: the bitmap's absolute path and why it did
// not load, or the surface step that failed and its code. Call it in the
// folder the artwork was loaded from: the bitmap's path is relative to it.
std::string DescribeDisplayFailure(const DisplayFailure& failure);

// tesk-map's fatal-failure handler (render/fatal_failure.h): a surface call
// failed while a picture was drawn. Prints that, with the editor's box text
// if any, and ends with kExitFailed.
[[noreturn]] void EndOnFailedDrawing(std::string_view boxText);

}  // namespace tesk::mapcli
