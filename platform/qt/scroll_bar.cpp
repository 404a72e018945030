/*
 * Turns what the user does to a Qt scroll bar into scroll messages for the parent, while range,
 * page and position come from Apply. An action passes through CodeOf and Notify, and the slider
 * then returns to info_.position, which the parent's handler may have changed through Apply during
 * that message. applying_ marks the bar's own updates, so that an action they raise is not
 * reported as the user's.
 */
#include "platform/qt/scroll_bar.h"

#include <QWheelEvent>
#include <algorithm>

namespace tesk::qtbackend {
namespace {
constexpr uint32_t kNoCode = 0xFFFF;
}  // namespace

uint32_t ScrollBarWidget::CodeOf(SliderAction action) const {
  switch (action) {
    case SliderSingleStepSub:
      return SB_LINEUP;
    case SliderSingleStepAdd:
      return SB_LINEDOWN;
    case SliderPageStepSub:
      return SB_PAGEUP;
    case SliderPageStepAdd:
      return SB_PAGEDOWN;
    case SliderToMinimum:
      return SB_TOP;
    case SliderToMaximum:
      return SB_BOTTOM;
    case SliderMove:
      return isSliderDown() ? SB_THUMBTRACK : SB_THUMBPOSITION;
    default:
      return kNoCode;
  }
}

ScrollBarWidget::ScrollBarWidget(WindowHandle handle, WindowHandle parent, bool vertical,
                                 QWidget* parentWidget)
    : QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parentWidget),
      handle_(handle),
      parent_(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_NoMousePropagation);
  setRange(0, 0);
  setSingleStep(1);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
    if (applying_) return;
    const uint32_t code = CodeOf(static_cast<SliderAction>(action));
    if (code == kNoCode) return;
    // Qt has already moved sliderPosition here but not yet value, so the parent is told the
    // proposed position, and the write-back below decides what Qt then commits.
    Notify(code, sliderPosition());
    // Only the procedure moves the bar: Qt's own step is taken back.
    applying_ = true;
    setSliderPosition(info_.position);
    applying_ = false;
  });
  connect(this, &QAbstractSlider::sliderReleased, this,
          [this] { Notify(SB_THUMBPOSITION, sliderPosition()); });
}

void ScrollBarWidget::Notify(uint32_t code, int position) {
  SendMessage(parent_, orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL,
              MakeParam(code, static_cast<uint32_t>(position)), static_cast<intptr_t>(handle_));
}

void ScrollBarWidget::Apply(const ScrollInfo& info) {
  if (info.mask & SIF_RANGE) {
    info_.minimum = info.minimum;
    info_.maximum = info.maximum;
  }
  if (info.mask & SIF_PAGE) info_.page = info.page;
  if (info.mask & SIF_POS) info_.position = info.position;
  // The highest position leaves one page of the range in view.
  const int64_t page = info_.page;
  // With range 0 to 99 and page 10 the top is 90; with page 200 it would be -100, so it is raised
  // to the minimum, which std::clamp needs as a valid lower bound.
  const int64_t top =
      std::max<int64_t>(info_.minimum, page == 0 ? info_.maximum : info_.maximum - page + 1);
  info_.position = static_cast<int32_t>(std::clamp<int64_t>(info_.position, info_.minimum, top));
  applying_ = true;
  setRange(info_.minimum, static_cast<int>(top));
  setPageStep(std::max<int>(1, static_cast<int>(page)));
  setValue(info_.position);
  applying_ = false;
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The base class goes first: it emits sliderReleased, so SB_THUMBPOSITION reaches the parent
  // before SB_ENDSCROLL.
  QScrollBar::mouseReleaseEvent(event);
  Notify(SB_ENDSCROLL, sliderPosition());
}

void ScrollBarWidget::wheelEvent(QWheelEvent* event) {
  // The mouse wheel scrolls nothing.
  event->ignore();
}

}  // namespace tesk::qtbackend
