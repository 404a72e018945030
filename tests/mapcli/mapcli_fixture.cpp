/*
 * Gives each test a folder of its own and a clean process state, builds and saves maps within the
 * test process, and runs tesk-map as a separate process on the saved files. The two meet only
 * through the folder, so a map has to be saved before a run can see it. Runs start in that folder,
 * which lets tests pass bare file names, and come back as an exit status with both outputs. A run
 * that did not end normally is recorded as a test failure and keeps the status -1.
 */
#include "mapcli/mapcli_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <fstream>

#include "document/document.h"
#include "document/map_file_set.h"
#include "document/new_map.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/toolkit.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "support/fixture_files.h"
#include "terrain/player_markers.h"
#include "terrain/terrain_image.h"

namespace tesk {

namespace {

// What a test may have changed beside its map: the file identity its saves
// take, the editor's choices, and the display and artwork it loaded.
void ResetProcessState() {
  ResetDocumentState();
  ResetEditorState();
  ReleaseDisplay();
  ResetSpriteSlots();
  ResetPlayerMarkers();
}

}  // namespace

// The state is reset here as well as in TearDown, so a test does not depend on what ran before it
// in the same process.
void MapCliTest::SetUp() {
  StartToolkit();
  ResetProcessState();
  SetDebugSink([](std::string_view) {});
  folder = FreshTestFolder("tesk_mapcli_");
}

void MapCliTest::TearDown() {
  std::filesystem::remove_all(folder);
  // Takes out the sink that discards messages, so it does not outlive the test.
  SetDebugSink({});
  ResetProcessState();
}

ToolRun MapCliTest::Run(const QStringList& arguments) const {
  return RunProgram(QCoreApplication::applicationDirPath() + "/tesk-map", arguments);
}

ToolRun MapCliTest::RunProgram(const QString& program, const QStringList& arguments) const {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder.string()));
  process.start(program, arguments);
  ToolRun run;
  // Waits up to 120 seconds, so a program that hangs fails the test instead of stopping the whole
  // run. ADD_FAILURE does not end the test: the caller goes on with status -1 and empty outputs.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "tesk-map did not finish: " << process.errorString().toStdString();
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

ToolRun MapCliTest::RunBytes(const std::vector<std::string>& arguments) const {
  const std::string program = (QCoreApplication::applicationDirPath() + "/tesk-map").toStdString();
  // Beside the folder, so that the run sees only what the test put there.
  const std::string out = folder.string() + ".out", err = folder.string() + ".err";
  // posix_spawn wants char* but does not change the strings. The array only points into program
  // and arguments, so both must live until the spawn is done.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Files take the outputs instead of pipes, so the child cannot block on a full pipe while the
  // parent waits for it. O_TRUNC drops what an earlier run left.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  ToolRun run;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // The order matters: when the spawn failed, child is not a process to wait for. WIFEXITED is
  // false after a signal, and WEXITSTATUS means something only when it is true.
  if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "tesk-map did not finish";
    return run;
  }
  const auto contents = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  run.exitCode = WEXITSTATUS(status);
  run.out = contents(out);
  run.err = contents(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

QJsonObject MapCliTest::Json(const ToolRun& run) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  // The expectation does not stop the test. Output that is no object yields an empty one, whose
  // fields read as defaults.
  EXPECT_TRUE(document.isObject()) << error.errorString().toStdString() << "\n" << run.out;
  return document.object();
}

void MapCliTest::StartFromStartupMap() {
  FillStartupMap(map, kStartupTool.CurrentAltitude);
}

std::string MapCliTest::SaveSet(const std::string& base) const {
  const std::string stem = (folder / base).string();
  EXPECT_TRUE(SetMapPath(stem + ".isotiles"));
  // The index of the first letter after the dot: a stem of 4 characters such as "/t/m" gives 5,
  // the "i" of "/t/m.isotiles". WriteMapFiles is handed only the map, so the path and this offset
  // must be set before it.
  Document.ExtensionOffset = static_cast<uint32_t>(stem.size() + 1);
  WriteMapFiles(map);
  return stem + ".isotiles";
}

QImage MapCliTest::ReadPicture(const std::string& name) const {
  const QImage picture(QString::fromStdString(Path(name)));
  EXPECT_FALSE(picture.isNull()) << name;
  // 8-bit channels back to 565 by their top bits, as the editor's image
  // loader reduces colours.
  QImage pixels(picture.size(), QImage::Format_RGB16);
  for (int y = 0; y < picture.height(); ++y) {
    // Each row is fetched by scanLine because QImage pads rows to a multiple of 4 bytes, so an odd
    // width leaves a gap.
    auto* row = reinterpret_cast<uint16_t*>(pixels.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      // Red 200, green 100 and blue 50 become 25, 25 and 6, packed as 25 * 2048 + 25 * 32 + 6 =
      // 52006.
      row[x] =
          static_cast<uint16_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
    }
  }
  return pixels;
}

}  // namespace tesk
