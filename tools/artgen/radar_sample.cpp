/*
 * Counts a tile's materials in one pass, averages the pixels of the commonest in a second, and
 * only then overwrites the sample pixel, so its old colour can still count in the mean.
 */
#include "tools/artgen/radar_sample.h"

#include <algorithm>
#include <map>

#include "tools/artgen/colour.h"

namespace artgen {

void WriteRadarSample(QImage& tile, const std::vector<int>& materials) {
  const int width = tile.width();
  auto materialAt = [&](int x, int y) {
    return materials.empty() ? 0 : materials[static_cast<size_t>(y * width + x)];
  };
  std::map<int, int> counts;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < width; ++x) ++counts[materialAt(x, y)];
  }
  // The map is ordered by id and max_element keeps the first maximum, so a tie goes to the
  // smallest id. The tile must have pixels, or there is no entry to dereference.
  const int dominant = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                         return a.second < b.second;
                       })->first;
  Rgb sum;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (materialAt(x, y) != dominant) continue;
      const QRgb c = tile.pixel(x, y);
      sum = sum + Rgb{static_cast<double>(qRed(c)), static_cast<double>(qGreen(c)),
                      static_cast<double>(qBlue(c))};
    }
  }
  tile.setPixel(kRadarSampleX, kRadarSampleY, Opaque(sum * (1.0 / counts[dominant])));
}

}  // namespace artgen
