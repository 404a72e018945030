#include "platform/window_caption.h"

#include <utility>

namespace tesk {
namespace {
WindowCaptionHandler& Handler() {
  static WindowCaptionHandler handler;
  return handler;
}
}  // namespace

void SetMainWindowCaption(std::string_view text) {
  if (Handler()) Handler()(text);
}

void SetWindowCaptionHandler(WindowCaptionHandler handler) {
  Handler() = std::move(handler);
}

}  // namespace tesk
