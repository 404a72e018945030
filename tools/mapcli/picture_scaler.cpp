#include "tools/mapcli/picture_scaler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace tesk::mapcli {
namespace {

constexpr int32_t kWhole = 1 << 14;  // the sum of a pixel's weights

// A 565 row as 8-bit RGB, each channel widened by repeating its top bits
// (so white stays white), as Qt converts 565 pictures to 32-bit ones.
void WidenRow(const uint16_t* row, int width, uint8_t* out) {
  for (int x = 0; x < width; ++x) {
    const uint32_t p = row[x];
    const uint32_t r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
    out[3 * x] = static_cast<uint8_t>((r << 3) | (r >> 2));
    out[3 * x + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
    out[3 * x + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
  }
}

// An 8-bit channel of `bits` bits in 565 and widened again: Qt keeps a
// scaled 565 picture in 565, dropping the low bits of each averaged channel.
constexpr uint8_t To565AndBack(uint32_t value, int bits) {
  const uint32_t kept = value >> (8 - bits);
  return static_cast<uint8_t>((kept << (8 - bits)) | (kept >> (2 * bits - 8)));
}

void RoundTo565(uint8_t* rgb, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i, rgb += 3) {
    rgb[0] = To565AndBack(rgb[0], 5);
    rgb[1] = To565AndBack(rgb[1], 6);
    rgb[2] = To565AndBack(rgb[2], 5);
  }
}

void AddTap(ScaleTaps& taps, int32_t weight) {
  taps.weights.push_back(weight);
  ++taps.count.back();
}

// The area each of `to` pixels covers of `from` (from >= to): the first
// pixel in 16.16 steps of from / to, its weight the part of it covered,
// then whole pixels, then the rest, in 14-bit weights whose whole-pixel
// step is rounded up. When from == to each pixel is its own.
ScaleTaps AreaTaps(int from, int to) {
  ScaleTaps taps;
  const int64_t step = (static_cast<int64_t>(from) << 16) / to;
  const int32_t whole = from == to ? kWhole : ((to << 14) + from - 1) / from;
  int64_t position = 0;
  for (int i = 0; i < to; ++i, position += step) {
    taps.first.push_back(static_cast<int32_t>(position >> 16));
    taps.start.push_back(static_cast<int32_t>(taps.weights.size()));
    taps.count.push_back(0);
    const int32_t part =
        from == to ? kWhole : static_cast<int32_t>(((0x10000 - (position & 0xFFFF)) * whole) >> 16);
    AddTap(taps, part);
    if (from == to) continue;
    int32_t rest = kWhole - part;
    for (; rest > whole; rest -= whole) AddTap(taps, whole);
    AddTap(taps, rest);
  }
  return taps;
}

// The source index of each of `to` pixels when enlarging `from` by nearest
// pixel: steps of from / to in 16.16 from the centre of the first pixel,
// as Qt's raster engine samples a scaled picture. A last pixel whose source
// would fall past the end is left out (the list is one shorter).
std::vector<int32_t> NearestIndexes(int from, int to) {
  const double scale = static_cast<double>(to) / from;
  const double ratio = from / (from * scale);
  const int32_t step = static_cast<int32_t>(0x10000 * ratio);
  const uint32_t base = static_cast<uint32_t>(std::ceil(0.5 * ratio * 65536) - 1);
  int count = to;
  if (static_cast<int>((base + static_cast<uint32_t>(step * (count - 1))) >> 16) >= from) --count;
  std::vector<int32_t> indexes(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    indexes[static_cast<size_t>(i)] =
        static_cast<int32_t>((base + static_cast<uint32_t>(step) * static_cast<uint32_t>(i)) >> 16);
  }
  return indexes;
}

// The side of the blocks when every pixel of the taps is a block of the
// same power of two pixels, up to 256, with equal weights; 0 otherwise.
int BlockSide(const ScaleTaps& taps) {
  const int32_t side = taps.count.front();
  if (side > 256 || (side & (side - 1)) != 0) return 0;
  for (size_t i = 0; i < taps.first.size(); ++i) {
    if (taps.count[i] != side || taps.first[i] != side * static_cast<int32_t>(i)) return 0;
  }
  for (const int32_t weight : taps.weights) {
    if (weight != kWhole / side) return 0;
  }
  return side;
}

}  // namespace

bool PictureScaler::ScalesLikeQt(QSize source, QSize target) {
  const bool smooth = target != source && target.width() <= source.width();
  return !smooth || 2 * target.width() < source.width() || 2 * target.height() < source.height() ||
         static_cast<int64_t>(source.width()) * source.height() >= (int64_t{1} << 20);
}

PictureScaler::PictureScaler(QSize source, QSize target, RgbRowSink sink)
    : source_(source), target_(target), sink_(std::move(sink)) {
  rgb_.resize(3 * static_cast<size_t>(source.width()));
  out_.resize(3 * static_cast<size_t>(target.width()));
  if (target == source) {
    method_ = Method::kCopy;
  } else if (target.width() > source.width()) {
    method_ = Method::kNearest;
    nearestX_ = NearestIndexes(source.width(), target.width());
    nearestY_ = NearestIndexes(source.height(), target.height());
    nearestColumns_ = static_cast<int>(nearestX_.size());
    nearestRows_ = static_cast<int>(nearestY_.size());
  } else if (target.height() > source.height()) {
    // The same width, more rows: between the two nearest rows, in 16.16
    // steps from half a step above the first row's centre.
    method_ = Method::kBetweenRows;
    previous_.resize(rgb_.size());
    const int from = source.height(), to = target.height();
    const int64_t step = (static_cast<int64_t>(from) << 16) / to;
    int64_t position = 0x8000 * from / to - 0x8000;
    for (int i = 0; i < to; ++i, position += step) {
      const int64_t row = position >> 16;
      upperRow_.push_back(static_cast<int32_t>(std::max<int64_t>(row, 0)));
      lowerWeight_.push_back(
          row < 0 || row >= from - 1 ? 0 : static_cast<int32_t>((position >> 8) & 0xFF));
    }
  } else {
    method_ = Method::kArea;
    columns_ = AreaTaps(source.width(), target.width());
    rows_ = AreaTaps(source.height(), target.height());
    across_.resize(3 * static_cast<size_t>(target.width()));
    // As many sums as rows of the result can be open at once.
    size_t open = 1;
    for (int y = 0; y < target.height(); ++y) {
      const int32_t end = rows_.first[static_cast<size_t>(y)] + rows_.count[static_cast<size_t>(y)];
      int next = y;
      while (next < target.height() && rows_.first[static_cast<size_t>(next)] < end) ++next;
      open = std::max(open, static_cast<size_t>(next - y));
    }
    sums_.assign(open, std::vector<uint32_t>(across_.size(), 0));
    blockWidth_ = BlockSide(columns_);
    blockHeight_ = BlockSide(rows_);
    if (blockWidth_ > 0 && blockHeight_ > 0) {
      method_ = Method::kBlocks;
      blockShift_ = std::countr_zero(static_cast<unsigned>(blockWidth_ * blockHeight_));
      columnSums_.assign(3 * static_cast<size_t>(source.width()), 0);
    }
  }
}

bool PictureScaler::AddRows(const uint16_t* rows, size_t stride, int count) {
  for (int i = 0; i < count; ++i) {
    if (!AddRow(rows + stride * static_cast<size_t>(i))) return false;
  }
  return true;
}

bool PictureScaler::AddRow(const uint16_t* row) {
  if (sourceRow_ >= source_.height()) return true;
  if (method_ == Method::kBlocks) {
    const bool ok = AddRowBlocks(row);
    ++sourceRow_;
    return ok;
  }
  WidenRow(row, source_.width(), rgb_.data());
  bool ok = true;
  switch (method_) {
    case Method::kCopy:
      ok = sink_(rgb_.data());
      ++targetRow_;
      break;
    case Method::kNearest:
      ok = AddRowNearest();
      break;
    case Method::kArea:
      ok = AddRowArea();
      break;
    case Method::kBlocks:
      break;
    case Method::kBetweenRows:
      ok = AddRowBetweenRows();
      break;
  }
  ++sourceRow_;
  return ok;
}

bool PictureScaler::EmitBlackRows() {
  std::fill(out_.begin(), out_.end(), uint8_t{0});
  for (; targetRow_ < target_.height(); ++targetRow_) {
    if (!sink_(out_.data())) return false;
  }
  return true;
}

bool PictureScaler::AddRowNearest() {
  bool filled = false;
  while (targetRow_ < nearestRows_ && nearestY_[static_cast<size_t>(targetRow_)] == sourceRow_) {
    if (!filled) {
      for (int x = 0; x < nearestColumns_; ++x) {
        std::copy_n(&rgb_[3 * static_cast<size_t>(nearestX_[static_cast<size_t>(x)])], 3,
                    &out_[3 * static_cast<size_t>(x)]);
      }
      std::fill(out_.begin() + 3 * nearestColumns_, out_.end(), uint8_t{0});
      filled = true;
    }
    if (!sink_(out_.data())) return false;
    ++targetRow_;
  }
  return targetRow_ < nearestRows_ || EmitBlackRows();
}

bool PictureScaler::AddRowArea() {
  const int32_t row = sourceRow_;
  const size_t width = static_cast<size_t>(target_.width());
  bool summed = false;
  for (int y = targetRow_; y < target_.height() && rows_.first[static_cast<size_t>(y)] <= row;
       ++y) {
    const int32_t tap = row - rows_.first[static_cast<size_t>(y)];
    if (tap >= rows_.count[static_cast<size_t>(y)]) continue;
    if (!summed) {
      // Across the row: each pixel of the result from its source pixels.
      for (size_t x = 0; x < width; ++x) {
        const uint8_t* pixel = &rgb_[3 * static_cast<size_t>(columns_.first[x])];
        const int32_t* weight = &columns_.weights[static_cast<size_t>(columns_.start[x])];
        uint32_t r = 0, g = 0, b = 0;
        for (int32_t k = 0; k < columns_.count[x]; ++k, pixel += 3) {
          const uint32_t w = static_cast<uint32_t>(weight[k]);
          r += pixel[0] * w;
          g += pixel[1] * w;
          b += pixel[2] * w;
        }
        across_[3 * x] = r >> 4;
        across_[3 * x + 1] = g >> 4;
        across_[3 * x + 2] = b >> 4;
      }
      summed = true;
    }
    const uint32_t w = static_cast<uint32_t>(
        rows_.weights[static_cast<size_t>(rows_.start[static_cast<size_t>(y)] + tap)]);
    std::vector<uint32_t>& sum = sums_[static_cast<size_t>(y) % sums_.size()];
    // The sums wrap past 32 bits for white; their top byte is the channel.
    for (size_t i = 0; i < across_.size(); ++i) sum[i] += across_[i] * w;
  }
  while (targetRow_ < target_.height() && rows_.first[static_cast<size_t>(targetRow_)] +
                                                  rows_.count[static_cast<size_t>(targetRow_)] -
                                                  1 <=
                                              row) {
    std::vector<uint32_t>& sum = sums_[static_cast<size_t>(targetRow_) % sums_.size()];
    for (size_t i = 0; i < sum.size(); ++i) out_[i] = static_cast<uint8_t>(sum[i] >> 24);
    std::fill(sum.begin(), sum.end(), 0u);
    RoundTo565(out_.data(), width);
    if (!sink_(out_.data())) return false;
    ++targetRow_;
  }
  return true;
}

namespace {

// Eight 565 pixels, or eight channel sums, in one vector register: the
// steps below are vector steps in every build type, not only where the
// optimiser chooses to vectorise.
using Lanes = uint16_t __attribute__((vector_size(16)));
constexpr size_t kLanes = sizeof(Lanes) / sizeof(uint16_t);

// Adds the widened channels of the pixels p (one or kLanes of them) to the
// channel sums.
template <typename T>
void AddWidenedChannels(T p, T& red, T& green, T& blue) {
  const T r = static_cast<T>(p >> 11), g = static_cast<T>((p >> 5) & 0x3F),
          b = static_cast<T>(p & 0x1F);
  red = static_cast<T>(red + static_cast<T>((r << 3) | (r >> 2)));
  green = static_cast<T>(green + static_cast<T>((g << 2) | (g >> 4)));
  blue = static_cast<T>(blue + static_cast<T>((b << 3) | (b >> 2)));
}

}  // namespace

bool PictureScaler::AddRowBlocks(const uint16_t* row) {
  // The widened channels summed per column, in three planes.
  const size_t width = static_cast<size_t>(source_.width());
  uint16_t* red = columnSums_.data();
  uint16_t* green = red + width;
  uint16_t* blue = green + width;
  size_t x = 0;
  for (; x + kLanes <= width; x += kLanes) {
    Lanes p, r, g, b;
    std::memcpy(&p, row + x, sizeof p);
    std::memcpy(&r, red + x, sizeof r);
    std::memcpy(&g, green + x, sizeof g);
    std::memcpy(&b, blue + x, sizeof b);
    AddWidenedChannels(p, r, g, b);
    std::memcpy(red + x, &r, sizeof r);
    std::memcpy(green + x, &g, sizeof g);
    std::memcpy(blue + x, &b, sizeof b);
  }
  for (; x < width; ++x) AddWidenedChannels(row[x], red[x], green[x], blue[x]);
  if ((sourceRow_ + 1) % blockHeight_ != 0) return true;
  const size_t side = static_cast<size_t>(blockWidth_);
  for (size_t column = 0; column < static_cast<size_t>(target_.width()); ++column) {
    for (size_t c = 0; c < 3; ++c) {
      const uint16_t* plane = red + c * width + side * column;
      uint32_t sum = 0;
      for (size_t k = 0; k < side; ++k) sum += plane[k];
      out_[3 * column + c] = static_cast<uint8_t>(sum >> blockShift_);
    }
  }
  std::fill(columnSums_.begin(), columnSums_.end(), uint16_t{0});
  RoundTo565(out_.data(), static_cast<size_t>(target_.width()));
  if (!sink_(out_.data())) return false;
  ++targetRow_;
  return true;
}

bool PictureScaler::AddRowBetweenRows() {
  // Each row of the result whose lower row is this one, or whose upper row
  // is this one and needs no lower row.
  for (; targetRow_ < target_.height(); ++targetRow_) {
    const int32_t upper = upperRow_[static_cast<size_t>(targetRow_)];
    const int32_t weight = lowerWeight_[static_cast<size_t>(targetRow_)];
    if (weight == 0 && upper == sourceRow_) {
      if (!sink_(rgb_.data())) return false;
    } else if (weight > 0 && upper + 1 == sourceRow_) {
      for (size_t i = 0; i < out_.size(); ++i) {
        out_[i] = static_cast<uint8_t>((previous_[i] * (256 - weight) + rgb_[i] * weight) >> 8);
      }
      RoundTo565(out_.data(), static_cast<size_t>(target_.width()));
      if (!sink_(out_.data())) return false;
    } else {
      break;
    }
  }
  previous_.swap(rgb_);
  return true;
}

}  // namespace tesk::mapcli
