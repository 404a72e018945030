// The frame into the real main window (PresentFrame's copy, then the view's
// picture shown at once), beside drawing a ready 800 x 600 image into a
// window of the same size with a painter. Run on the offscreen platform and
// under Xvfb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "app/shell_state.h"
#include "app/start_editor.h"
#include "app/startup_state.h"
#include "app/view_presentation.h"
#include "bench/editor_setup.h"
#include "platform/debug_output.h"
#include "platform/window.h"

namespace tesk {
namespace {

void BM_PresentFrame(benchmark::State& state) {
  if (!bench::AssetTreePresent(state)) return;
  StartWindowSystem();
  SetDebugSink([](std::string_view) {});
  PrepareEditor();
  RunLoopPass();
  for (auto _ : state) PresentFrameToWindow();
  DestroyWindow(Shell.MainWindow);
  DispatchPendingMessages();
  ResetEditorToStartupState();
  SetDebugSink({});
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMicrosecond);

// A window that paints one 800 x 600 image.
class ImageWindow : public QWidget {
 public:
  explicit ImageWindow(const QImage& image) : image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(image.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

 private:
  const QImage& image_;
};

void BM_DrawQImage(benchmark::State& state) {
  StartWindowSystem();
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(QColor(90, 120, 60));
  ImageWindow window(image);
  window.show();
  QApplication::processEvents();
  for (auto _ : state) window.repaint();
}
BENCHMARK(BM_DrawQImage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tesk
