#pragma once
// The main window's caption. The window backend installs the handler that
// sets it; tests install their own to see the text. Without a handler the
// text is dropped. The handler and the caption are one per process, main
// thread only.

#include <functional>
#include <string_view>

namespace tesk {

void SetMainWindowCaption(std::string_view text);
// The text last given to SetMainWindowCaption; empty before the first, while
// the window shows the title it was created with. Installing a handler (for
// a new window) forgets it.
std::string_view MainWindowCaption();

using WindowCaptionHandler = std::function<void(std::string_view text)>;
void SetWindowCaptionHandler(WindowCaptionHandler handler);

}  // namespace tesk
