#pragma once
// Scaling a 565 picture that arrives band by band, top to bottom, into rows
// of 8-bit RGB, without holding the picture: each row of the result is made
// as soon as the source rows it reads have arrived.
//
// The arithmetic is that of QImage::scaled on the whole picture, so the
// result is the same to the bit: enlarged pictures take the nearest pixel
// (Qt::FastTransformation); reduced ones are averaged over the area each
// pixel covers in 8-bit channels with 14-bit weights (Qt::SmoothTransformation),
// and a picture of the same width and more rows is interpolated between two
// rows, as Qt does then.

#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

namespace tesk::mapcli {

// Takes each row of the scaled picture, top to bottom, as 8-bit RGB (three
// bytes a pixel); false stops the scaling.
using RgbRowSink = std::function<bool(const uint8_t* rgb)>;

// The source pixels that make one pixel of the result along one side: from
// `first`, `count` pixels with their weights (which add up to 1 << 14).
struct ScaleTaps {
  std::vector<int32_t> first, count, weights;
  std::vector<int32_t> start;  // where each pixel's weights begin
};

class PictureScaler {
 public:
  // Whether QImage::scaled takes the methods above. It reduces a 565
  // picture of under 2^20 pixels to at least half its width and height by
  // painting it with bilinear filtering instead; such a picture is small
  // enough to scale whole with QImage::scaled itself.
  static bool ScalesLikeQt(QSize source, QSize target);

  PictureScaler(QSize source, QSize target, RgbRowSink sink);

  // The next `count` source rows, `stride` pixels apart. False when the sink
  // stopped the scaling.
  bool AddRows(const uint16_t* rows, size_t stride, int count);

  // Whether every row of the result has gone to the sink.
  bool Complete() const { return targetRow_ == target_.height(); }

 private:
  enum class Method { kCopy, kNearest, kArea, kBlocks, kBetweenRows };

  bool AddRow(const uint16_t* row);
  bool AddRowNearest();
  bool AddRowArea();
  bool AddRowBetweenRows();
  bool AddRowBlocks(const uint16_t* row);
  bool EmitBlackRows();

  Method method_;
  QSize source_, target_;
  RgbRowSink sink_;
  int sourceRow_ = 0;  // the index of the next source row
  int targetRow_ = 0;  // the index of the next row of the result
  std::vector<uint8_t> rgb_, previous_, out_;

  // kNearest: the source pixel of each pixel and row of the result; the
  // result's last columns and rows past `nearestColumns_`/`nearestRows_` stay black.
  std::vector<int32_t> nearestX_, nearestY_;
  int nearestColumns_ = 0, nearestRows_ = 0;

  // kArea: the taps along each side, the row's horizontal sums and the sums
  // of the rows of the result still being added up (a ring).
  ScaleTaps columns_, rows_;
  std::vector<uint32_t> across_;
  std::vector<std::vector<uint32_t>> sums_;

  // kBlocks, the area method when each pixel of the result is a block of
  // blockWidth_ x blockHeight_ source pixels, both powers of two: there its
  // weights are equal and its sums exact, so it is the block's mean rounded
  // down. The channel sums of each source column over the block's rows.
  int blockWidth_ = 0, blockHeight_ = 0, blockShift_ = 0;
  std::vector<uint16_t> columnSums_;

  // kBetweenRows: the upper source row of each row of the result and its
  // 8-bit weight of the row below.
  std::vector<int32_t> upperRow_, lowerWeight_;
};

}  // namespace tesk::mapcli
