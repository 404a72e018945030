#pragma once
// The status bar control: a strip along the bottom of its parent's client
// area, divided into parts at given right edges, one text per part. A right
// edge of -1 is the bar's own right edge.

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <vector>

#include "platform/window.h"

namespace tesk::qtbackend {

inline constexpr int kStatusBarHeight = 22;

class StatusBarWidget : public QFrame {
 public:
  StatusBarWidget(const char* text, QWidget* parent);
  // SB_SETPARTS, SB_SETTEXT, SB_SETNOTICE and WM_SIZE (fit along the
  // parent's bottom).
  intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  // The text given to the part, also when it shows it shortened.
  QString PartText(int part) const;
  // What the part shows of it: the text, or shortened with an ellipsis.
  QString ShownPartText(int part) const;
  // The part's width in pixels.
  int PartWidth(int part) const;
  // The notice while it shows, else empty.
  QString NoticeText() const;

 private:
  void FitToParent();
  void ShowNotice(const QString& text, int milliseconds);
  std::vector<QLabel*> parts_;
  QLabel* notice_;
  QTimer noticeTimer_;
  std::vector<int32_t> edges_;  // empty: one part, the whole bar
};

}  // namespace tesk::qtbackend
