#pragma once
// tesk-map tests run the real program (bin/tesk-map, beside the test
// program) on map sets that the test builds with the editor's own routines
// and writes with the editor's own writers, each test in a folder of its own.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/editor_state.h"
#include "core/map_data.h"

namespace tesk {

// The altitude and the tile set the editor edits at after its start-up, as
// tesk-map runs it.
inline constexpr ToolState kStartupTool{};

struct ToolRun {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

class MapCliTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Runs tesk-map with the arguments in the test's folder: the one beside
  // the test program, or the program given.
  ToolRun Run(const QStringList& arguments) const;
  ToolRun RunProgram(const QString& program, const QStringList& arguments) const;
  // tesk-map with the arguments as bytes, as a shell passes them (QProcess
  // passes text).
  ToolRun RunBytes(const std::vector<std::string>& arguments) const;
  // The JSON object a run printed; fails the test when it is not one.
  static QJsonObject Json(const ToolRun& run);

  // Makes map the start-up map of the editor (flat terrain at the start-up
  // altitude, composed, no objects); the test then builds on it.
  void StartFromStartupMap();
  // Writes map as the set base in the test's folder with the editor's
  // writers; returns the path of its .isotiles file.
  std::string SaveSet(const std::string& base) const;
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  // A PNG the program wrote, as 565 pixels (each channel's top bits).
  QImage ReadPicture(const std::string& name) const;

  std::filesystem::path folder;
  // The map the test builds and SaveSet writes.
  std::unique_ptr<MapData> ownMap = std::make_unique<MapData>();
  MapData& map = *ownMap;
};

}  // namespace tesk
