#pragma once
// The system clipboard, for data of the editor's own MIME types: what one
// editor process puts there another one can take. The toolkit must be
// started.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tesk {

// Replaces the clipboard's contents with the bytes under the MIME type.
void PutClipboardBytes(const char* mimeType, std::span<const uint8_t> bytes);
enum class ClipboardTake {
  kTaken,
  kNone,      // the clipboard holds nothing of the MIME type
  kTooLarge,  // it holds more than the largest bytes asked for: nothing was copied
};
// The clipboard's bytes of the MIME type, at most largest of them: their
// size is checked where the toolkit holds them, before they are copied.
ClipboardTake TakeClipboardBytes(const char* mimeType, size_t largest, std::vector<uint8_t>& bytes);
// Whether the clipboard holds data of the MIME type, without taking it.
bool ClipboardHolds(const char* mimeType);
// Called whenever the clipboard's contents change, by this process or
// another one; an empty function stops the calls.
void SetClipboardChangeHandler(std::function<void()> changed);

}  // namespace tesk
