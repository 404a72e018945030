#pragma once
// The widgets of a window of a registered class: the top-level frame (menu
// bar above the client area, close box routed through the procedure) and
// the client area, which keeps the picture the procedure draws and turns
// mouse, key, size and paint events into the procedure's messages.

#include <QImage>
#include <QWidget>

#include "platform/window.h"

class QMenuBar;

namespace tesk::qtbackend {

class FrameWidget : public QWidget {
 public:
  FrameWidget(WindowHandle handle, QWidget* owner);
  QMenuBar* menuBar = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowHandle handle_;
};

class ClientArea : public QWidget {
 public:
  ClientArea(WindowHandle handle, uint32_t classStyle, QColor background, QWidget* parent);

  // Copies 565 pixels into the picture and shows them; inside this window's
  // paint they become part of that paint.
  void CopyPixels(const uint16_t* pixels, int32_t pitchBytes, int32_t width, int32_t height,
                  int32_t x, int32_t y);
  void Invalidate(bool erase);
  void PaintNowIfPending();
  const QImage& Picture() const { return picture_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Mouse messages carry client positions; the mouse is not captured, so
  // events outside the client area (during a drag) are not delivered.
  void SendMouse(uint32_t message, const QMouseEvent& event);

  WindowHandle handle_;
  uint32_t classStyle_;
  QColor background_;
  QImage picture_;
  bool insidePaint_ = false;
  bool showingCopy_ = false;
  bool paintPending_ = true;
  bool erasePending_ = true;
};

}  // namespace tesk::qtbackend
