#pragma once
// Message boxes with an OK button. The window backend installs the real
// box; tests install their own to see the texts. Without a handler the text
// goes to standard error.

#include <functional>
#include <string_view>

namespace tesk {

void ShowMessageBox(std::string_view text, std::string_view caption);

using MessageBoxHandler = std::function<void(std::string_view text, std::string_view caption)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace tesk
