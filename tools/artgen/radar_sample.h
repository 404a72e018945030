#pragma once
// The editor's radar colours each square with one pixel of its tile, the
// pixel at (16, 16). The generator writes a colour there that stands for
// the whole tile, so the mini-map shows what the tile shows, not one grain
// of its texture.

#include <QImage>
#include <vector>

namespace artgen {

inline constexpr int kRadarSampleX = 16, kRadarSampleY = 16;

// Replaces the sampled pixel of a tile by the mean colour of the pixels of
// its most common material: `materials` holds one entry per pixel, row by
// row; without it the whole tile is one material. A tile that is mostly
// rock face with a strip of soil shows as rock.
void WriteRadarSample(QImage& tile, const std::vector<int>& materials = {});

}  // namespace artgen
