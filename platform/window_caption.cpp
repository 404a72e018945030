/*
 * Stores the latest caption and forwards it to the installed handler, if one is set.
 */
#include "platform/window_caption.h"

#include <string>
#include <utility>

namespace tesk {
namespace {
WindowCaptionHandler& Handler() {
  static WindowCaptionHandler handler;
  return handler;
}
std::string& Caption() {
  static std::string caption;
  return caption;
}
}  // namespace

void SetMainWindowCaption(std::string_view text) {
  Caption() = text;
  if (Handler()) Handler()(text);
}

// The view points into the stored string; a later set may invalidate it.
std::string_view MainWindowCaption() {
  return Caption();
}

void SetWindowCaptionHandler(WindowCaptionHandler handler) {
  Handler() = std::move(handler);
  Caption().clear();
}

}  // namespace tesk
