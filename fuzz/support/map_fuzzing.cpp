#include "support/map_fuzzing.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "app/frame_pipeline.h"
#include "app/startup_state.h"
#include "core/editor_state.h"
#include "document/map_file_readers.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/radar.h"
#include "terrain/terrain_image.h"
#include "tests/support/display_with_artwork.h"
#include "tests/support/whole_frame.h"

namespace tesk::fuzz {
namespace fs = std::filesystem;

namespace {

void BuildBaselineMap() {
  ResetEditorToStartupState();
  FillNewTerrain();
  WriteCell(MapCell::Make(15, 64, 0, 1), 10, 20);
  WriteCell(MapCell::Make(1, 64, 0, 1), 10, 18);
  WriteCell(MapCell::Make(0, 66, 1, 1), 11, 20);
  RecomputeAltitudeRange();
  ComposeTerrain();
  PlaceDoad(3, 320, 640);
  PlaceDoad(1, 64, 96);
  PlaceResource(400, 208, 2500, 2500);
  PlayerStarts.PlayerStartTable[1] = PlayerStart{80, 80, 1000};
}

const MapDocument& Baseline() {
  static MapDocument* baseline = [] {
    SetDebugSink([](std::string_view) {});
    BuildBaselineMap();
    auto* document = new MapDocument;
    TakeMapDocument(*document);
    return document;
  }();
  return *baseline;
}

}  // namespace

void StartFromBaseline() {
  const MapDocument& baseline = Baseline();
  SurfaceSet display = std::move(Surfaces);
  SpriteSlots sprites = std::move(Sprites);
  ResetEditorToStartupState();
  Surfaces = std::move(display);
  Sprites = std::move(sprites);
  FailFileWritesAfter(-1);
  Grids = baseline.grids;
  Map = baseline.map;
  DoadList = baseline.doads;
  ResourceList = baseline.resources;
  PlayerStarts = baseline.starts;
}

void RequireSameMapDocument(const MapDocument& a, const MapDocument& b, std::string_view when) {
  const std::string_view part = FirstDifference(a, b);
  if (!part.empty()) Fail(std::string(when) + ": " + std::string(part) + " differ");
}

void RequireConsistentMap() {
  Require(Map.MapWidth <= kTileSide && Map.MapHeight <= kTileSide, "map size above 256");
  Require(Map.IsoColumns <= 511 && Map.IsoRows <= 511, "iso size above its 9 bits");
  Require(IsoCellsInUse() <= kIsoCapacity, "more cells in use than the grid holds");
  Require(Map.MinAltitude <= Map.MaxAltitude && Map.MaxAltitude <= 255, "bad altitude range");
  Require(DoadList.LastIndex >= -1 && DoadList.LastIndex < kDoadCapacity, "doad list index");
  Require(ResourceList.LastIndex >= -1 && ResourceList.LastIndex < kResourceCapacity,
          "resource list index");
  for (int32_t i = 0; i <= DoadList.LastIndex; ++i) {
    Require(DoadList.records[static_cast<size_t>(i)].inUse == 1, "a listed doad not in use");
  }
}

void StartDisplayOnce() {
  Baseline();  // its start-up state would release the display
  if (Surfaces.SystemBackSurface) return;
  // The artwork paths are relative to the editor's working directory.
  const fs::path previous = fs::current_path();
  fs::current_path(fs::read_symlink("/proc/self/exe").parent_path());
  const bool loaded = !StartDisplayWithArtwork();
  fs::current_path(previous);
  Require(loaded, "the display or the artwork does not load");
  AllocateRadarImages();
}

void RequireFramesRender(uint8_t choice) {
  constexpr uint32_t kModes[] = {kTerrainMode, kDoadsMode, kResourceMode, kPlayersMode};
  Require(Surfaces.SystemBackSurface != nullptr, "no display");
  const uint32_t overlays = choice & 1u;
  Editor.ShowWalkMap = Editor.ShowAltitudeMap = Editor.ShowGrid = overlays;
  Editor.EditMode = kModes[(choice >> 1) & 3u];
  InputLatch.MouseX = 799;
  InputLatch.MouseY = 607;
  BuildRadarImage();
  Editor.ViewOrigin = {std::max<uint32_t>(Map.MapWidth, 25) - 25,
                       std::max<uint32_t>(Map.MapHeight, 19) - 19};
  Editor.ViewDirty = 1;
  Require(FramesDrawTheWholeView(), "a frame left pixels of the view undrawn");
  Editor.ViewOrigin = {0, 0};
  Editor.ViewDirty = 1;
  Editor.TextOverlayOn = 1;
  RunFrame();
}

int FuzzMapFile(MapFileDecoder decode, MapFileEncoder encode, const uint8_t* data, size_t size) {
  static MapDocument first, again;
  StartFromBaseline();
  const bool readCleanly = decode({data, size}).status == MapFileStatus::kRead;
  RequireConsistentMap();
  DrawTerrainView();
  BuildRadarImage();
  TakeMapDocument(first);

  const std::vector<uint8_t> saved = encode();
  StartFromBaseline();
  const MapFileResult savedRead = decode(saved);
  Require(!readCleanly || savedRead.status == MapFileStatus::kRead,
          "a file read cleanly, once saved, did not read back cleanly");
  TakeMapDocument(again);
  RequireSameMapDocument(first, again, "read, saved and read again");
  return 0;
}

void DecodeSetPieces(std::string_view& rest) {
  static constexpr std::string_view kSeparator = "TESKNEXT";
  static constexpr std::array<MapFileDecoder, 5> kDecoders = {DecodeTerrainFile, DecodeIsoTilesFile,
                                                              DecodeDoadsFile, DecodeResourcesFile,
                                                              DecodePlayersFile};
  for (const MapFileDecoder decode : kDecoders) {
    const size_t end = rest.find(kSeparator);
    const std::string_view piece = rest.substr(0, end);
    decode({reinterpret_cast<const uint8_t*>(piece.data()), piece.size()});
    rest =
        end == std::string_view::npos ? std::string_view{} : rest.substr(end + kSeparator.size());
  }
}

}  // namespace tesk::fuzz
