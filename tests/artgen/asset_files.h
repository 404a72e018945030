#pragma once
// The generated asset tree as the editor sees it: the tests run in bin/ and
// the build writes the artwork one level up, so every path is the editor's
// own, relative to the working directory.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace artgen_test {

struct AssetEntry {
  std::string path;  // '/' separated, from the asset root
  int width;         // 0 for sprites (whole file)
  int height;
  bool keyed;  // black is transparent
};

// The editor's "..\BITMAPS\x.bmp" as "BITMAPS/x.bmp".
std::string FromEditorPath(const std::string& editorPath);

// Every file of the editor's asset table, in load order.
std::vector<AssetEntry> AssetTable();

// The file under the asset root ("..").
QString AssetPath(const std::string& path);
QImage LoadAsset(const std::string& path);

// A rock tile: set folder ("rock02_by"), subfolder ("main", "lr", "ud").
QImage LoadRockTile(const std::string& set, const std::string& sub, int major, int minor);

}  // namespace artgen_test
