#pragma once
// A window that shows a table of texts for reading, beside the editor's
// windows (modeless, owned by the main window). Showing a table whose
// window is already open brings that window to the front instead.

#include <span>
#include <string_view>

#include "platform/window.h"

namespace tesk {

struct TableWindowContent {
  std::string_view title;
  std::span<const std::string_view> headers;  // one per column
  std::span<const std::string_view> cells;    // row after row
};

void ShowTableWindow(WindowHandle owner, const TableWindowContent& content);

}  // namespace tesk
