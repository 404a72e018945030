/*
 * Keeps the editor's global state at its start-up values around each test and runs the tool as a
 * child process in the test's own folder. A test builds its map in this process, SaveSet writes it
 * out, and the child sees only those files. StartFromStartupMap discards earlier map changes, so
 * it comes first.
 */
#include "mapcli/mapcli_fixture.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>

#include "app/startup_map.h"
#include "app/startup_state.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "platform/debug_output.h"
#include "platform/toolkit.h"
#include "support/fixture_files.h"

namespace tesk {

void MapCliTest::SetUp() {
  StartToolkit();
  ResetEditorToStartupState();
  SetDebugSink([](std::string_view) {});
  folder = FreshTestFolder("tesk_mapcli_");
}

void MapCliTest::TearDown() {
  std::filesystem::remove_all(folder);
  SetDebugSink({});
  ResetEditorToStartupState();
}

ToolRun MapCliTest::Run(const QStringList& arguments) const {
  return RunProgram(QCoreApplication::applicationDirPath() + "/tesk-map", arguments);
}

ToolRun MapCliTest::RunProgram(const QString& program, const QStringList& arguments) const {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder.string()));
  process.start(program, arguments);
  ToolRun run;
  // A program that cannot be started also ends up here. The run returned keeps its exit code of
  // -1, and the caller goes on, since ADD_FAILURE does not stop the test.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "tesk-map did not finish: " << process.errorString().toStdString();
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

QJsonObject MapCliTest::Json(const ToolRun& run) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  // The test goes on after a failure, and the caller then gets an empty object.
  EXPECT_TRUE(document.isObject()) << error.errorString().toStdString() << "\n" << run.out;
  return document.object();
}

void MapCliTest::StartFromStartupMap() {
  ResetEditorToStartupState();
  BuildStartupMap();
}

std::string MapCliTest::SaveSet(const std::string& base) const {
  const std::string stem = (folder / base).string();
  EXPECT_TRUE(SetMapPath(stem + ".isotiles"));
  // Index of the extension's first letter: a stem of 4 characters, as in /t/m, gives 5, just after
  // the dot.
  Document.ExtensionOffset = static_cast<uint32_t>(stem.size() + 1);
  WriteMapFiles();
  return stem + ".isotiles";
}

QImage MapCliTest::ReadPicture(const std::string& name) const {
  const QImage picture(QString::fromStdString(Path(name)));
  EXPECT_FALSE(picture.isNull()) << name;
  // 8-bit channels back to 565 by their top bits, as the editor's image
  // loader reduces colours.
  QImage pixels(picture.size(), QImage::Format_RGB16);
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<uint16_t*>(pixels.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      // For example, red 255, green 128 and blue 8 become 31, 32 and 1, packed as 0xFC01.
      row[x] =
          static_cast<uint16_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
    }
  }
  return pixels;
}

}  // namespace tesk
