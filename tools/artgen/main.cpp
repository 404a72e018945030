// tesk-artgen: draws every artwork file the editor loads.
//   tesk-artgen [--montage FILE.png] [ASSET_ROOT]
// writes the asset tree under ASSET_ROOT (BITMAPS/, tile/, sprites_565/),
// and with --montage also a contact sheet of all of it. Without ASSET_ROOT
// only the montage is made.
#include <cstdio>
#include <string>

#include "tools/artgen/artwork.h"
#include "tools/artgen/bmp_encoder.h"
#include "tools/artgen/file_output.h"
#include "tools/artgen/montage.h"
#include "tools/artgen/pze_encoder.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: tesk-artgen [--montage FILE.png] [ASSET_ROOT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root, montage;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--montage" && i + 1 < argc) {
      montage = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && root.empty()) {
      root = arg;
    } else {
      return Usage();
    }
  }
  if (root.empty() && montage.empty()) return Usage();

  const std::vector<artgen::ArtFile> files = artgen::DrawAllArtwork();
  if (!root.empty()) {
    for (const artgen::ArtFile& f : files) {
      const std::vector<uint8_t> bytes = f.kind == artgen::FileKind::Sprite
                                             ? artgen::EncodePze(f.image)
                                             : artgen::EncodeBmp24(f.image);
      if (!artgen::WriteBytes(std::filesystem::path(root) / f.path, bytes)) {
        std::fprintf(stderr, "tesk-artgen: cannot write %s\n", f.path.c_str());
        return 1;
      }
    }
  }
  if (!montage.empty() && !artgen::BuildMontage(files).save(QString::fromStdString(montage))) {
    std::fprintf(stderr, "tesk-artgen: cannot write %s\n", montage.c_str());
    return 1;
  }
  return 0;
}
