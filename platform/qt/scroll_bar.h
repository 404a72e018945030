#pragma once
// The scroll bar control. It keeps the range, page and position the
// procedure sets and never moves by itself: every user action becomes a
// WM_HSCROLL or WM_VSCROLL to the parent, whose handler sets the position.
//   arrow click: SB_LINEUP / SB_LINEDOWN; click beside the thumb: SB_PAGEUP /
//   SB_PAGEDOWN; dragging the thumb: SB_THUMBTRACK with the dragged position;
//   releasing it: SB_THUMBPOSITION; every release of the mouse: SB_ENDSCROLL.

#include <QScrollBar>

#include "platform/window.h"

namespace tesk::qtbackend {

inline constexpr int kScrollBarThickness = 16;

class ScrollBarWidget : public QScrollBar {
 public:
  ScrollBarWidget(WindowHandle handle, WindowHandle parent, bool vertical, QWidget* parentWidget);
  void Apply(const ScrollInfo& info);
  const ScrollInfo& Info() const { return info_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  uint32_t CodeOf(SliderAction action) const;
  void Notify(uint32_t code, int position);

  WindowHandle handle_;
  WindowHandle parent_;
  ScrollInfo info_;
  bool applying_ = false;
};

}  // namespace tesk::qtbackend
