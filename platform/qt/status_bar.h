#pragma once
// The status bar control: a strip along the bottom of its parent's client
// area, divided into parts at given right edges, one text per part.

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
  QString PartText(int part) const;
  // The notice while it shows, else empty.
  QString NoticeText() const;

 private:
  void FitToParent();
  void ShowNotice(const QString& text, int milliseconds);
  std::vector<QLabel*> parts_;
  QLabel* notice_;
  QTimer noticeTimer_;
};

}  // namespace tesk::qtbackend
