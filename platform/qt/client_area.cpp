#include "platform/qt/client_area.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/pixel_rows.h"
#include "platform/qt/key_codes.h"

namespace tesk::qtbackend {
namespace {

// The picture has the screen's own pixel format, so that showing it is a
// plain copy; the 565 pixels are widened as they come in, each channel's
// top bits repeated into its low bits (0x1F becomes 0xFF).
constexpr QImage::Format kPictureFormat = QImage::Format_RGB32;

}  // namespace

// An owned window is a dialog window of the desktop, which keeps it above
// its owner, with the full frame of an overlapped window.
FrameWidget::FrameWidget(WindowHandle handle, QWidget* owner)
    : QWidget(owner, owner == nullptr ? Qt::Window
                                      : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                            Qt::WindowCloseButtonHint),
      handle_(handle) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
  // The window stays until its procedure (or the default handling) destroys
  // it.
  event->ignore();
  SendMessage(handle_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

ClientArea::ClientArea(WindowHandle handle, uint32_t classStyle, QColor background, QWidget* parent)
    : QWidget(parent), handle_(handle), classStyle_(classStyle), background_(background) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_ = QImage(1, 1, kPictureFormat);
  picture_.fill(background_);
}

void ClientArea::CopyPixels(const uint16_t* pixels, int32_t pitchBytes, int32_t width,
                            int32_t height, int32_t x, int32_t y) {
  const QRect target = QRect(x, y, width, height).intersected(picture_.rect());
  if (target.isEmpty() || pixels == nullptr) return;
  PixelRows rows;
  rows.to = picture_.scanLine(target.top()) + static_cast<ptrdiff_t>(target.left()) * 4;
  rows.toPitch = picture_.bytesPerLine();
  rows.from = reinterpret_cast<const uint8_t*>(pixels) +
              static_cast<ptrdiff_t>(target.top() - y) * pitchBytes +
              static_cast<ptrdiff_t>(target.left() - x) * 2;
  rows.fromPitch = pitchBytes;
  rows.width = static_cast<size_t>(target.width());
  rows.rows = static_cast<size_t>(target.height());
  WidenPixelRows(rows);
  if (insidePaint_) return;
  showingCopy_ = true;
  repaint(target);
  showingCopy_ = false;
}

void ClientArea::Invalidate(bool erase) {
  paintPending_ = true;
  erasePending_ = erasePending_ || erase;
  update();
}

void ClientArea::PaintNowIfPending() {
  if (paintPending_ && isVisible()) repaint();
}

bool ClientArea::event(QEvent* event) {
  // Tab and Backtab are keys for the procedure, not focus moves.
  if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QWidget::event(event);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  if (!showingCopy_) {
    if (erasePending_) picture_.fill(background_);
    erasePending_ = false;
    paintPending_ = false;
    insidePaint_ = true;
    SendMessage(handle_, WM_PAINT, 0, 0);
    insidePaint_ = false;
  }
  QPainter painter(this);
  // On screens with a device pixel ratio other than 1 the picture is scaled
  // by sampling the nearest pixel, so the art stays sharp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void ClientArea::resizeEvent(QResizeEvent*) {
  QImage resized(size().expandedTo(QSize(1, 1)), kPictureFormat);
  resized.fill(background_);
  {
    QPainter painter(&resized);
    painter.drawImage(0, 0, picture_);
  }
  picture_ = std::move(resized);
  SendMessage(handle_, WM_SIZE, 0, static_cast<intptr_t>(MakeParam(width(), height())));
}

void ClientArea::SendMouse(uint32_t message, const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  if (!rect().contains(at)) return;
  SendMessage(handle_, message, 0, static_cast<intptr_t>(MakeParam(at.x(), at.y())));
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
  if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  SendMouse(WM_MOUSEMOVE, *event);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDOWN, *event);
  if (event->button() == Qt::RightButton) SendMouse(WM_RBUTTONDOWN, *event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONUP, *event);
  if (event->button() == Qt::RightButton) SendMouse(WM_RBUTTONUP, *event);
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
  // Without CS_DBLCLKS the second press of a double click is a plain press.
  const bool doubleClicks = (classStyle_ & CS_DBLCLKS) != 0;
  if (event->button() == Qt::LeftButton) {
    SendMouse(doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, *event);
  }
  if (event->button() == Qt::RightButton) {
    SendMouse(doubleClicks ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, *event);
  }
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
  const uint32_t key = VirtualKeyOf(*event);
  if (key == 0) {
    event->ignore();
    return;
  }
  const bool system = IsSystemKey(*event, key);
  SendMessage(handle_, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0);
  if (system) event->ignore();
}

void ClientArea::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats its key-down and is released once: the window system
  // reports a release before each repeated press, which is dropped here.
  if (event->isAutoRepeat()) return;
  const uint32_t key = VirtualKeyOf(*event);
  if (key == 0) {
    event->ignore();
    return;
  }
  const bool system = IsSystemKey(*event, key);
  SendMessage(handle_, system ? WM_SYSKEYUP : WM_KEYUP, key, 0);
  if (system) event->ignore();
}

void ClientArea::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

}  // namespace tesk::qtbackend
