/*
 * Copies the composed frame from the back surface to the main window. PresentFrame gets the client
 * size and returns the rectangle to show, which is then read from the locked surface.
 */
#include "app/view_presentation.h"

#include "app/shell_state.h"
#include "platform/window.h"
#include "render/present_frame.h"
#include "render/surface_set.h"

namespace tesk {

void PresentFrameToWindow() {
  if (!Surfaces.SystemBackSurface || !Surfaces.PrimarySurface) return;
  const ClientRect client = GetClientRect(Shell.MainWindow);
  const Rect shown =
      PresentFrame(static_cast<uint32_t>(client.right), static_cast<uint32_t>(client.bottom));
  if (shown.right <= shown.left || shown.bottom <= shown.top) return;
  Surface& back = *Surfaces.SystemBackSurface;
  const LockedPixels pixels = LockSurface(back);
  // The pitch remains that of the whole surface, so each row steps correctly though the copy
  // starts at the rectangle's corner.
  CopyPixelsToWindow(Shell.MainWindow, PixelAt(pixels, shown.left, shown.top), pixels.pitch,
                     shown.right - shown.left, shown.bottom - shown.top, 0, 0);
  UnlockSurface(back);
}

}  // namespace tesk
