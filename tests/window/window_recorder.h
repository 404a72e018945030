/*
 * Runs each test with two window classes that share one static procedure, which finds the running
 * test through a static pointer set in SetUp and cleared in TearDown. A message is stored first,
 * then offered to react, and passed to DefWindowProc unless react stops it. A test drives windows
 * from MakeWindow and then reads messages, whole or filtered. Teardown destroys the windows while
 * the pointer is still set, so their last messages are recorded too.
 */
#pragma once
// A window class whose procedure records every message, for the tests of
// the window backend on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/window.h"
#include "support/backend_windows.h"

namespace tesk {

struct RecordedMessage {
  WindowHandle window;
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
};

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWindowSystem(); }
  void SetUp() override {
    Current() = this;
    RegisterClass({"Recording_Class", CS_DBLCLKS, &Record, IDI_APPLICATION, CursorShape::Arrow,
                   COLOR_BTNSHADOW + 1, nullptr});
    RegisterClass({"Plain_Class", 0, &Record, IDI_APPLICATION, CursorShape::Cross, 0, nullptr});
  }
  void TearDown() override {
    for (WindowHandle window : created) DestroyWindow(window);
    DispatchPendingMessages();
    Current() = nullptr;
  }

  WindowHandle MakeWindow(const char* className = "Recording_Class", int32_t width = 300,
                          int32_t height = 200) {
    const WindowHandle window = CreateWindowEx(
        0, className, "Test window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, width, height, 0);
    // A failed creation's 0 is stored as well, so TearDown may pass on 0 or a handle the test has
    // already destroyed.
    created.push_back(window);
    DispatchPendingMessages();
    return window;
  }
  std::vector<uint32_t> Kinds() const {
    std::vector<uint32_t> kinds;
    for (const RecordedMessage& m : messages) kinds.push_back(m.message);
    return kinds;
  }
  std::vector<RecordedMessage> Only(uint32_t message) const {
    std::vector<RecordedMessage> found;
    for (const RecordedMessage& m : messages) {
      if (m.message == message) found.push_back(m);
    }
    return found;
  }

  static WindowProc RecordingProcedure() { return &Record; }

  std::vector<RecordedMessage> messages;
  std::vector<WindowHandle> created;
  // Runs before the default handling; return true to stop it.
  std::function<bool(const RecordedMessage&)> react;

 private:
  static WindowTest*& Current() {
    static WindowTest* current = nullptr;
    return current;
  }
  static intptr_t Record(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    WindowTest* test = Current();
    if (test != nullptr) {
      test->messages.push_back({window, message, wParam, lParam});
      if (message == WM_GETMINMAXINFO) {
        // Written before react runs, so a test that wants another smallest size can still
        // overwrite it there.
        reinterpret_cast<MinMaxInfo*>(lParam)->minTrackSize = {200, 150};
      }
      // react gets its own copy, not a reference into messages: a message sent from inside react
      // comes back here and may move the vector's storage.
      if (test->react && test->react({window, message, wParam, lParam})) return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
  }
};

}  // namespace tesk
