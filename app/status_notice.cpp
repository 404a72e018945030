/*
 * Shows a text in the status bar through one message that carries the duration, 4000 milliseconds,
 * beside it.
 */
#include "app/status_notice.h"

#include <cstdint>

#include "app/shell_state.h"
#include "platform/window.h"

namespace tesk {
namespace {

constexpr uintptr_t kNoticeMilliseconds = 4000;

}  // namespace

void ShowStatusNotice(const char* text) {
  SendMessage(Shell.StatusBar, SB_SETNOTICE, kNoticeMilliseconds, TextParam(text));
}

}  // namespace tesk
