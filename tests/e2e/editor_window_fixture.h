#pragma once
// The real editor on the offscreen platform: every test starts it as the
// program does (main window, display, artwork, default map) and drives it
// with real key and mouse events, one loop pass at a time.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/frame_timer.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "app/start_editor.h"
#include "app/startup_state.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "platform/debug_output.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/client_area.h"
#include "platform/qt/status_bar.h"
#include "platform/qt/window_records.h"
#include "platform/window.h"
#include "platform/window_caption.h"
#include "support/backend_windows.h"
#include "support/questions.h"

namespace tesk {

class EditorWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWindowSystem(); }

  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ResetEditorToStartupState();
    SetDebugSink([this](std::string_view text) { debug += text; });
    SetMessageBoxHandler([this](std::string_view text, std::string_view caption) {
      messageBoxes.push_back(std::string(caption) + ": " + std::string(text));
    });
    SetFileDialogHandler([this](const FileDialogRequest& request, std::string& path) {
      fileDialogKinds.push_back(request.kind);
      if (fileDialogAnswer.empty()) return false;
      path = fileDialogAnswer;
      return true;
    });
    questions.Install();
    PrepareEditor();
    Pass();
  }

  void TearDown() override {
    DestroyWindow(Shell.MainWindow);
    DispatchPendingMessages();
    SetFileDialogHandler({});
    QuestionRecorder::Uninstall();
    SetMessageBoxHandler({});
    SetWindowCaptionHandler({});
    SetDebugSink({});
    ResetEditorToStartupState();
  }

  // One pass of the editor's loop: the pending events, then a frame.
  static void Pass() { ASSERT_TRUE(RunLoopPass()); }

  static QWidget* ViewWidget() { return Client(Shell.MainWindow); }
  static QScrollBar* Bar(WindowHandle bar) { return qobject_cast<QScrollBar*>(Widget(bar)); }
  static QString StatusText(int part) {
    return static_cast<qtbackend::StatusBarWidget*>(Widget(Shell.StatusBar))->PartText(part);
  }
  // The colour a 565 pixel shows as, by Qt's own conversion.
  static QRgb Shown(uint16_t pixel) {
    QImage one(1, 1, QImage::Format_RGB16);
    *reinterpret_cast<uint16_t*>(one.scanLine(0)) = pixel;
    return one.pixel(0, 0);
  }
  template <typename T>
  static T* Control(WindowHandle dialog, uint32_t id) {
    qtbackend::WindowRecord* record = qtbackend::FindRecord(GetDlgItem(dialog, id));
    return record == nullptr ? nullptr : qobject_cast<T*>(record->widget.data());
  }

  // Mouse and keys as the user makes them, on the view.
  static void MoveMouse(int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), ViewWidget()->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ViewWidget(), &move);
  }
  static void Click(Qt::MouseButton button, int x, int y) {
    QTest::mouseClick(ViewWidget(), button, {}, QPoint(x, y));
  }
  static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyPress(ViewWidget(), key, modifiers);
  }
  static void ReleaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyRelease(ViewWidget(), key, modifiers);
  }
  static void TapKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressKey(key, modifiers);
    ReleaseKey(key, modifiers);
    Pass();
  }
  // A menu command as the menu sends it: from the queue, taken by a pass.
  static void PostMenuCommand(uint32_t identifier) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [identifier] { SendMessage(Shell.MainWindow, WM_COMMAND, MakeParam(identifier, 0), 0); },
        Qt::QueuedConnection);
  }
  static void ChooseMenu(uint32_t identifier) {
    PostMenuCommand(identifier);
    Pass();
  }
  // Acts on the modal dialog that the next command opens (the next with this
  // title, when one is given), once it shows.
  // A dialog the actions leave open is ended after a while, so a failing
  // test does not wait for ever.
  static void WhenModalShows(std::function<void(QDialog&)> act, const QString& title = {}) {
    auto* poll = new QTimer(QCoreApplication::instance());
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, act, title] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      const bool awaited = dialog != nullptr && dialog->isVisible() &&
                           (title.isEmpty() || dialog->windowTitle() == title);
      if (!awaited) {
        if (++*waited > 500) {
          ADD_FAILURE() << "no modal dialog " << title.toStdString() << " showed";
          poll->deleteLater();
          poll->stop();
        }
        return;
      }
      poll->stop();
      poll->deleteLater();
      act(*dialog);
      QTimer::singleShot(5000, dialog, [dialog] {
        ADD_FAILURE() << "the dialog " << dialog->windowTitle().toStdString() << " stayed open";
        dialog->done(0);
      });
    });
    poll->start(10);
  }

  // New Map through its dialog, with both sides typed in.
  static void NewMap(const QString& side) {
    WhenModalShows([=](QDialog& dialog) {
      const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
      for (int i = 0; i < 2; ++i) {
        lists[i]->lineEdit()->selectAll();
        QTest::keyClicks(lists[i]->lineEdit(), side);
      }
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "Create new map") QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    ChooseMenu(kMenuNewMap);
  }

  std::string debug;
  std::vector<std::string> messageBoxes;
  std::vector<FileDialogKind> fileDialogKinds;
  std::string fileDialogAnswer;
  // Questions are answered as the editor behaved before it asked; a test
  // that shows the real box uninstalls the recorder.
  QuestionRecorder questions;
};

}  // namespace tesk
