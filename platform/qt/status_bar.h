#pragma once
// The status bar control: a strip along the bottom of its parent's client
// area, divided into parts at given right edges, one text per part.

#include <QFrame>
#include <QLabel>
#include <vector>

#include "platform/window.h"

namespace tesk::qtbackend {

inline constexpr int kStatusBarHeight = 22;

class StatusBarWidget : public QFrame {
 public:
  StatusBarWidget(const char* text, QWidget* parent);
  // SB_SETPARTS, SB_SETTEXT and WM_SIZE (fit along the parent's bottom).
  intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  QString PartText(int part) const;

 private:
  void FitToParent();
  std::vector<QLabel*> parts_;
};

}  // namespace tesk::qtbackend
