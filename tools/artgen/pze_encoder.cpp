/*
 * Encodes an image row by row into run records and then puts the header in front. The frame body
 * is built in its own buffer first, since the row count and total length are known only once every
 * row has been scanned. Rows without opaque pixels leave no record.
 */
#include "tools/artgen/pze_encoder.h"

#include "tools/artgen/colour.h"
#include "tools/artgen/file_output.h"

namespace artgen {

namespace {

struct Run {
  int skip = 0;
  int start = 0;
  int count = 0;
};

// With pixels 2 to 4 and 7 opaque, the runs are skip 2, count 3 and skip 2, count 1; clear pixels
// after the last run are not recorded.
std::vector<Run> RowRuns(const QImage& sprite, int y) {
  std::vector<Run> runs;
  int end = 0;  // end of the previous run
  for (int x = 0; x < sprite.width();) {
    if (qAlpha(sprite.pixel(x, y)) == 0) {
      ++x;
      continue;
    }
    Run run{x - end, x, 0};
    while (x < sprite.width() && qAlpha(sprite.pixel(x, y)) != 0) ++x;
    run.count = x - run.start;
    end = x;
    runs.push_back(run);
  }
  return runs;
}

}  // namespace

std::vector<uint8_t> EncodePze(const QImage& sprite) {
  std::vector<uint8_t> frame;
  uint32_t rowCount = 0;
  for (int y = 0; y < sprite.height(); ++y) {
    const std::vector<Run> runs = RowRuns(sprite, y);
    if (runs.empty()) continue;
    ++rowCount;
    PutLittleEndian(frame, static_cast<uint32_t>(y), 4);
    PutLittleEndian(frame, static_cast<uint32_t>(runs.size()), 4);
    for (const Run& run : runs) {
      PutLittleEndian(frame, static_cast<uint32_t>(run.skip), 4);
      PutLittleEndian(frame, static_cast<uint32_t>(run.count), 4);
      for (int x = run.start; x < run.start + run.count; ++x) {
        uint16_t pixel = To565(sprite.pixel(x, y));
        if (pixel == 0) pixel = 0x0020;  // the darkest green, never 0
        PutLittleEndian(frame, pixel, 2);
      }
    }
  }
  if (rowCount == 0) {
    // A frame needs at least one row with one run: an empty run on row 0.
    rowCount = 1;
    // Writes row 0, one run, skip 0, count 0: 16 bytes, which makes a 28-byte result.
    for (uint32_t field = 0; field < 4; ++field) PutLittleEndian(frame, field == 1 ? 1u : 0u, 4);
  }
  constexpr uint32_t kFrameOffset = 8;  // after the length and one frame offset
  std::vector<uint8_t> out;
  // The length counts itself, the offset and the row count: 8 + 4 + the body.
  PutLittleEndian(out, kFrameOffset + 4 + static_cast<uint32_t>(frame.size()), 4);
  PutLittleEndian(out, kFrameOffset, 4);
  PutLittleEndian(out, rowCount, 4);
  out.insert(out.end(), frame.begin(), frame.end());
  return out;
}

}  // namespace artgen
