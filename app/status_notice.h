#pragma once
// A notice across the status bar for a few seconds: what a choice set or
// why an edit was refused.

namespace tesk {

void ShowStatusNotice(const char* text);

}  // namespace tesk
