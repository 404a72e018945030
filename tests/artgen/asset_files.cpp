/*
 * Lists the files the editor loads, with the size and keying the tests expect, and opens them as
 * images. AssetTable takes its names from the editor's own constants and name builders, so a
 * change there changes the expectations too. FromEditorPath drops the leading parent step from
 * each name, and AssetPath puts it back when a file is opened.
 */
#include "artgen/asset_files.h"

#include <cstdio>

#include "render/asset_table.h"

namespace artgen_test {

std::string FromEditorPath(const std::string& editorPath) {
  // With start position 0, rfind can match only at the very beginning, so a path without the
  // prefix is kept whole.
  std::string path = editorPath.substr(editorPath.rfind("..\\", 0) == 0 ? 3 : 0);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

namespace {

std::string TileName(int major, int minor) {
  char name[32];
  // Padding to four digits turns 3 and 12 into tile_0003_0012.bmp.
  std::snprintf(name, sizeof name, "tile_%04d_%04d.bmp", major, minor);
  return name;
}

}  // namespace

std::vector<AssetEntry> AssetTable() {
  std::vector<AssetEntry> table;
  for (const char* file : tesk::kSpriteFiles) table.push_back({FromEditorPath(file), 0, 0, false});
  for (const char* file : tesk::kResourceFiles) {
    table.push_back({FromEditorPath(file), 64, 64, true});
  }
  table.push_back({FromEditorPath(tesk::kTile005File), 32, 32, false});
  table.push_back({FromEditorPath(tesk::kTile001File), 32, 32, false});
  // A set adds its major by minor grid, then its list; the tree test expects 104 files a set, 416
  // in all.
  for (uint32_t set = 0; set < 4; ++set) {
    for (uint32_t major = 0; major < tesk::kRockMajorCount; ++major) {
      for (uint32_t minor = 0; minor < tesk::kRockMinorCount; ++minor) {
        table.push_back(
            {FromEditorPath(tesk::BuildTileName(tesk::RockMainPrefix(set), major, minor)), 32, 32,
             false});
      }
    }
    for (uint32_t j = 0; j < tesk::kRockListCount; ++j) {
      table.push_back({FromEditorPath(tesk::RockListName(set, j)), 32, 32, false});
    }
  }
  for (const char* file : tesk::kBuildGridFiles)
    table.push_back({FromEditorPath(file), 32, 32, true});
  table.push_back({FromEditorPath(tesk::kPlayerStartFile), 160, 160, true});
  for (const char* file : tesk::kRhombusFiles)
    table.push_back({FromEditorPath(file), 128, 64, true});
  for (const char* file : tesk::kPaintTileFiles)
    table.push_back({FromEditorPath(file), 32, 32, false});
  return table;
}

QString AssetPath(const std::string& path) {
  return QString::fromStdString("../" + path);
}

QImage LoadAsset(const std::string& path) {
  // A failed load gives a null image, not an error.
  return QImage(AssetPath(path));
}

QImage LoadRockTile(const std::string& set, const std::string& sub, int major, int minor) {
  return LoadAsset("tile/" + set + "/" + sub + "/" + TileName(major, minor));
}

}  // namespace artgen_test
