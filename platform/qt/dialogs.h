#pragma once
// Dialogs built from templates, and their controls reached by identifier.
// Controls tell the dialog procedure what the user did with WM_COMMAND:
// buttons and check boxes BN_CLICKED (a check box has toggled its mark
// first), edits EN_CHANGE on every change of their text (also one the
// program writes), lists CBN_SELENDOK when the user has chosen an entry.
// Escape and the close box reach the procedure as the IDCANCEL command
// (after WM_CLOSE, if the procedure does not handle that).

#include <QDialog>
#include <QString>

#include "platform/qt/window_records.h"
#include "platform/window.h"

class QToolButton;

namespace tesk::qtbackend {

class DialogWidget : public QDialog {
 public:
  DialogWidget(WindowHandle handle, QWidget* owner, Qt::WindowFlags flags);

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowHandle handle_;
};

// Two arrows that count a number within a range and write it into the buddy
// edit; the number starts from the buddy's text when it holds one.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent);
  intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  QToolButton* upArrow = nullptr;
  QToolButton* downArrow = nullptr;

 private:
  void Step(int32_t direction);
  WindowHandle buddy_ = 0;
  int32_t lowest_ = 0;
  int32_t highest_ = 100;
  int32_t position_ = 0;
};

intptr_t SendDialogMessage(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);
intptr_t SendControlMessage(WindowHandle control, uint32_t message, uintptr_t wParam,
                            intptr_t lParam);

}  // namespace tesk::qtbackend
