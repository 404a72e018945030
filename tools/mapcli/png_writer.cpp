#include "tools/mapcli/png_writer.h"

#include <zlib.h>

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace tesk::mapcli {
namespace {

constexpr int kBandRows = 32;
constexpr uInt kWindowBytes = 32768;           // the deflate window a band may refer back into
constexpr int kLevel = Z_DEFAULT_COMPRESSION;  // zlib's level 6

// One row of the picture as 8-bit RGB. 565 channels are widened by
// repeating their top bits, so white stays white.
void RgbRow(const QImage& image, int y, uint8_t* out) {
  const int width = image.width();
  if (image.format() == QImage::Format_RGB16) {
    const auto* row = reinterpret_cast<const uint16_t*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
      out[3 * x] = static_cast<uint8_t>((r << 3) | (r >> 2));
      out[3 * x + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
      out[3 * x + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
    }
  } else {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      out[3 * x] = static_cast<uint8_t>(qRed(row[x]));
      out[3 * x + 1] = static_cast<uint8_t>(qGreen(row[x]));
      out[3 * x + 2] = static_cast<uint8_t>(qBlue(row[x]));
    }
  }
}

// Rows first to last (exclusive) as PNG scanlines with the Sub filter: each
// byte less the byte of the pixel to its left.
void FilteredRows(const QImage& image, int first, int last, std::vector<uint8_t>& rgb,
                  std::vector<uint8_t>& out) {
  const size_t stride = 1 + 3 * static_cast<size_t>(image.width());
  out.resize(stride * static_cast<size_t>(last - first));
  for (int y = first; y < last; ++y) {
    uint8_t* line = out.data() + stride * static_cast<size_t>(y - first);
    RgbRow(image, y, rgb.data());
    line[0] = 1;
    for (size_t i = 0; i < stride - 1; ++i) {
      line[1 + i] = static_cast<uint8_t>(rgb[i] - (i >= 3 ? rgb[i - 3] : 0));
    }
  }
}

struct Band {
  std::vector<uint8_t> deflated;
  uLong adler = 1;
  uLong rawBytes = 0;
  bool ok = false;
};

// Deflates one band as part of the whole stream: with the end of the
// previous band as its dictionary, and ending on a byte boundary (the last
// band ends the stream).
void DeflateBand(const QImage& image, int index, int bands, Band& band) {
  const int first = index * kBandRows;
  const int last = std::min(image.height(), first + kBandRows);
  std::vector<uint8_t> rgb(3 * static_cast<size_t>(image.width()));
  std::vector<uint8_t> raw;
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  if (first > 0) {
    std::vector<uint8_t> before;
    const size_t stride = 1 + 3 * static_cast<size_t>(image.width());
    const int rows = static_cast<int>((kWindowBytes + stride - 1) / stride);
    FilteredRows(image, std::max(0, first - rows), first, rgb, before);
    const size_t take = std::min<size_t>(before.size(), kWindowBytes);
    deflateSetDictionary(&stream, before.data() + before.size() - take, static_cast<uInt>(take));
  }
  FilteredRows(image, first, last, rgb, raw);
  band.rawBytes = raw.size();
  band.adler = adler32(1, raw.data(), static_cast<uInt>(raw.size()));
  band.deflated.resize(deflateBound(&stream, static_cast<uLong>(raw.size())) + 16);
  stream.next_in = raw.data();
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = band.deflated.data();
  stream.avail_out = static_cast<uInt>(band.deflated.size());
  const int flush = index == bands - 1 ? Z_FINISH : Z_SYNC_FLUSH;
  const int result = deflate(&stream, flush);
  // A flush that filled the whole buffer may be incomplete.
  band.ok = flush == Z_FINISH ? result == Z_STREAM_END
                              : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
  band.deflated.resize(band.deflated.size() - stream.avail_out);
  deflateEnd(&stream);
}

void PutWord(std::vector<uint8_t>& out, uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(word >> shift));
}

bool WriteChunk(QSaveFile& file, const char* type, const uint8_t* data, size_t size) {
  std::vector<uint8_t> head;
  PutWord(head, static_cast<uint32_t>(size));
  head.insert(head.end(), type, type + 4);
  uLong crc = crc32(0, head.data() + 4, 4);
  // (zlib takes a null buffer as a request for the initial value)
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  std::vector<uint8_t> tail;
  PutWord(tail, static_cast<uint32_t>(crc));
  return file.write(reinterpret_cast<const char*>(head.data()), 8) == 8 &&
         (size == 0 || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                           static_cast<qint64>(size)) &&
         file.write(reinterpret_cast<const char*>(tail.data()), 4) == 4;
}

// Deflates every band, on up to 8 threads, reporting progress from this one.
std::vector<Band> DeflateBands(const QImage& image, const PngProgress& progress) {
  const int bands = (image.height() + kBandRows - 1) / kBandRows;
  std::vector<Band> result(static_cast<size_t>(bands));
  std::atomic<int> next{0};
  int done = 0;
  std::mutex mutex;
  std::condition_variable finished;
  auto work = [&] {
    for (int i = next++; i < bands; i = next++) {
      DeflateBand(image, i, bands, result[static_cast<size_t>(i)]);
      const std::lock_guard lock(mutex);
      ++done;
      finished.notify_one();
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u,
                                      std::min(8u, static_cast<unsigned>(bands)));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  {
    std::unique_lock lock(mutex);
    while (done < bands) {
      finished.wait(lock);
      if (progress) progress(done, bands);
    }
  }
  for (std::thread& t : pool) t.join();
  return result;
}

}  // namespace

bool WritePng(const QImage& picture, const std::string& path, std::string& error,
              const PngProgress& progress) {
  const QImage image =
      picture.format() == QImage::Format_RGB16 || picture.format() == QImage::Format_RGB32
          ? picture
          : picture.convertToFormat(QImage::Format_RGB32);
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    error = path + ": there is no picture to write";
    return false;
  }
  const std::vector<Band> bands = DeflateBands(image, progress);
  uLong adler = 1;
  for (const Band& band : bands) {
    if (!band.ok) {
      error = path + ": the picture could not be compressed";
      return false;
    }
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
  }

  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    error = path + ": " + file.errorString().toStdString();
    return false;
  }
  static constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutWord(header, static_cast<uint32_t>(image.width()));
  PutWord(header, static_cast<uint32_t>(image.height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});                        // 8-bit RGB, no interlace
  static constexpr std::array<uint8_t, 2> kZlibHeader = {0x78, 0x9C};  // 32K window, default level
  std::vector<uint8_t> adlerBytes;
  PutWord(adlerBytes, static_cast<uint32_t>(adler));
  bool ok = file.write(reinterpret_cast<const char*>(kSignature.data()), 8) == 8 &&
            WriteChunk(file, "IHDR", header.data(), header.size()) &&
            WriteChunk(file, "IDAT", kZlibHeader.data(), kZlibHeader.size());
  for (const Band& band : bands) {
    ok = ok && WriteChunk(file, "IDAT", band.deflated.data(), band.deflated.size());
  }
  ok = ok && WriteChunk(file, "IDAT", adlerBytes.data(), adlerBytes.size()) &&
       WriteChunk(file, "IEND", nullptr, 0);
  if (!ok || !file.commit()) {
    error = path + ": " + file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace tesk::mapcli
