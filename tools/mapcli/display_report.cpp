/*
 * Turns a failed display start or a failed draw into the text the user sees. A start-up failure
 * comes back as a string for the caller to print, with one of two lookup functions supplying the
 * reason: one for a bitmap's load status, one for a surface step. A failed draw has no caller to
 * return to, so it prints its text and ends the process.
 */
#include "tools/mapcli/display_report.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "platform/files.h"
#include "platform/process.h"
#include "tools/mapcli/cli_output.h"

namespace tesk::mapcli {
namespace {

// NotDecoded and Loaded share the closing text, as would a status that has no case here.
const char* WhyNotLoaded(ImageFileStatus status) {
  switch (status) {
    case ImageFileStatus::NotOpened:
      return "missing or not readable";
    case ImageFileStatus::TooLarge:
      return "larger than any bitmap the editor reads (256 MB)";
    case ImageFileStatus::NotWholeBitmap:
      return "not a whole bitmap file (cut short, or another format)";
    case ImageFileStatus::NotDecoded:
    case ImageFileStatus::Loaded:
      break;
  }
  return "the bitmap reader cannot decode it";
}

const char* SurfaceStepText(DisplayStep step) {
  switch (step) {
    case DisplayStep::CreateSurface:
      return "a drawing surface could not be created";
    case DisplayStep::ClearFrame:
      return "the frame could not be cleared";
    case DisplayStep::DrawingContext:
      return "an artwork surface could not be drawn into";
    case DisplayStep::ColorKey:
      return "the transparent colour of an artwork surface could not be set";
    case DisplayStep::LoadBitmap:
      break;
  }
  return "the artwork could not be loaded";
}

}  // namespace

std::string DescribeDisplayFailure(const DisplayFailure& failure) {
  if (failure.step == DisplayStep::LoadBitmap) {
    // The path is resolved first, then made absolute against the current folder; cleanPath folds
    // the ".." steps, so a/bin/../BITMAPS reads a/BITMAPS.
    const QString resolved = QString::fromStdString(ResolvePath(failure.file));
    const QString path = QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
    return "the artwork does not load: " + path.toStdString() + ": " + WhyNotLoaded(failure.bitmap);
  }
  // "0x", up to eight hex digits and the terminator take 11 of the 16 bytes.
  char code[16];
  std::snprintf(code, sizeof code, "0x%X", failure.surfaceCode);
  return std::string("the artwork does not load: ") + SurfaceStepText(failure.step) +
         " (surface error " + code + ")";
}

void EndOnFailedDrawing(std::string_view boxText) {
  std::string text = "the picture could not be drawn: a surface call failed";
  if (!boxText.empty()) text += " (" + std::string(boxText) + ")";
  PrintError(text);
  ExitProcess(kExitFailed);
}

}  // namespace tesk::mapcli
