#include "artgen/asset_files.h"

#include <cstdio>

namespace artgen_test {

namespace {

std::string TileName(int major, int minor) {
  char name[32];
  std::snprintf(name, sizeof name, "tile_%04d_%04d.bmp", major, minor);
  return name;
}

}  // namespace

std::vector<AssetEntry> AssetTable() {
  std::vector<AssetEntry> table = {
      {"sprites_565/doads/trees/tree01_565.pze", 0, 0, false},
      {"sprites_565/doads/trees/tree02_565.pze", 0, 0, false},
      {"sprites_565/doads/ramp01/ramp01_565.pze", 0, 0, false},
      {"sprites_565/doads/ramp02/ramp02_565.pze", 0, 0, false},
  };
  for (int i = 0; i <= 10; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "BITMAPS/res01/res01%04d.bmp", i);
    table.push_back({name, 64, 64, true});
  }
  table.push_back({"BITMAPS/TILE/TILE005.BMP", 32, 32, false});
  table.push_back({"BITMAPS/TILE/TILE001.BMP", 32, 32, false});
  for (const char* set : {"rock02_by", "rock02_yy", "rock02_bb", "rock02_yb"}) {
    const std::string root = std::string("tile/") + set + "/";
    for (int major = 0; major < 6; ++major) {
      for (int minor = 0; minor < 12; ++minor) {
        table.push_back({root + "main/" + TileName(major, minor), 32, 32, false});
      }
    }
    for (int major = 1; major <= 4; ++major) {
      for (int minor = 6; minor <= 9; ++minor) {
        table.push_back({root + "lr/" + TileName(major, minor), 32, 32, false});
      }
    }
    for (int major = 3; major <= 4; ++major) {
      for (int minor = 2; minor <= 9; ++minor) {
        table.push_back({root + "ud/" + TileName(major, minor), 32, 32, false});
      }
    }
  }
  table.push_back({"BITMAPS/build_grids/grid_verde32.bmp", 32, 32, true});
  table.push_back({"BITMAPS/build_grids/grid_rosu32.bmp", 32, 32, true});
  table.push_back({"BITMAPS/player_toolbar/player_st_pos_large.bmp", 160, 160, true});
  for (const char* name :
       {"romb_red_down", "romb_green_down", "romb_red_up", "romb_green_up", "romb_green"}) {
    table.push_back({std::string("BITMAPS/isometric/") + name + ".bmp", 128, 64, true});
  }
  return table;
}

QString AssetPath(const std::string& path) {
  return QString::fromStdString("../" + path);
}

QImage LoadAsset(const std::string& path) {
  return QImage(AssetPath(path));
}

QImage LoadRockTile(const std::string& set, const std::string& sub, int major, int minor) {
  return LoadAsset("tile/" + set + "/" + sub + "/" + TileName(major, minor));
}

}  // namespace artgen_test
