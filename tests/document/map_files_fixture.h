#pragma once
// A map-file test starts from the start-up state in an empty folder of its
// own, with the debug texts, message boxes, questions, caption and file
// dialogs taken by the test. It reads into and writes from a map of its own;
// a test of the editor's commands gives it the document's map instead.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/document.h"
#include "document/modified_flag.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/window_caption.h"
#include "support/fixture_files.h"
#include "support/questions.h"
#include "terrain/composition.h"

namespace tesk {

class MapFilesTest : public ::testing::Test {
 protected:
  MapFilesTest() : ownMap(std::make_unique<MapData>()), map(*ownMap) {}
  // For the editor's commands: the map they work on.
  explicit MapFilesTest(MapData& editedMap) : map(editedMap) {}

  struct DialogCall {
    FileDialogKind kind;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;
    uint32_t selectedFilter;
    std::string initialName;
    std::string defaultExtension;
  };

  // The state at start-up: an empty map, the file identity, the modified
  // flag and the editor's choices (a fixture of the editor's commands resets
  // the whole editor).
  virtual void ResetToStartup() {
    ClearGridsAndSettings(map);
    ResetDoadList(map);
    ResetResourceList(map);
    ResetPlayerStarts(map);
    ResetEditorState();
    ResetDocumentState();
    ResetModifiedFlag();
  }

  void SetUp() override {
    ResetToStartup();
    folder = FreshTestFolder("tesk_map_");
    SetDebugSink([this](std::string_view text) { debug += text; });
    SetMessageBoxHandler([this](std::string_view text, std::string_view caption) {
      messages.emplace_back(text);
      messageCaptions.emplace_back(caption);
    });
    SetWindowCaptionHandler([this](std::string_view text) { captions.emplace_back(text); });
    SetFileDialogHandler([this](const FileDialogRequest& request, std::string& path) {
      DialogCall call{request.kind,
                      std::string(request.title),
                      {},
                      request.selectedFilter,
                      std::string(request.initialName),
                      std::string(request.defaultExtension)};
      for (const FileDialogFilter& f : request.filters) {
        call.filters.emplace_back(std::string(f.text), std::string(f.pattern));
      }
      dialogs.push_back(call);
      if (dialogAnswer.empty()) return false;  // cancelled
      path = dialogAnswer;
      return true;
    });
    questions.Install();
  }

  void TearDown() override {
    FailFileWritesAfter(-1);
    SetDebugSink({});
    SetMessageBoxHandler({});
    SetWindowCaptionHandler({});
    SetFileDialogHandler({});
    QuestionRecorder::Uninstall();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(folder);
    ResetToStartup();
  }

  // The map the editor builds at start-up: 256 x 256 flat tiles at the
  // altitude the keys edit at (64).
  void BuildStartupMap() {
    FillNewTerrain(map, Tool.CurrentAltitude);
    RecomputeAltitudeRange(map, Tool.CurrentAltitude);
    ComposeTerrain(map);
  }

  // A map with something in every file: the start-up map with a raised
  // cell, a doad, a resource field and a start position.
  void BuildSampleMap() {
    ResetToStartup();
    BuildStartupMap();
    WriteCell(map, MapCell::Make(15, 64, 0, 1), 10, 20);
    RecomputeAltitudeRange(map, Tool.CurrentAltitude);
    ComposeTerrain(map);
    PlaceDoad(map, 3, 320, 640);
    PlaceResource(map, 400, 208, 2500, 2500);
    map.starts.PlayerStartTable[1] = PlayerStart{80, 80, 1000};
  }

  // Makes base (a path without extension) the current set, as a dialog would.
  static void UseSet(const std::filesystem::path& base) {
    const std::string path = base.string() + ".isotiles";
    ASSERT_TRUE(SetMapPath(path));
    Document.ExtensionOffset = static_cast<uint32_t>(base.string().size() + 1);
  }

  static std::string Words(std::initializer_list<uint32_t> words) {
    std::string bytes;
    for (uint32_t w : words) {
      for (int i = 0; i < 4; ++i) bytes += static_cast<char>((w >> (8 * i)) & 0xFFu);
    }
    return bytes;
  }
  static uint32_t WordIn(const std::string& bytes, size_t offset) {
    uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return w;
  }
  size_t FilesInFolder() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }

  std::unique_ptr<MapData> ownMap;  // none when the test works on the editor's map
  MapData& map;
  std::filesystem::path folder;
  std::string debug;
  std::vector<std::string> messages;
  std::vector<std::string> messageCaptions;
  std::vector<std::string> captions;
  std::vector<DialogCall> dialogs;
  std::string dialogAnswer;  // what the next dialogs return; empty: cancel
  QuestionRecorder questions;
};

}  // namespace tesk
