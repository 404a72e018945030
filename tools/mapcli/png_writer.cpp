#include "tools/mapcli/png_writer.h"

#include <zlib.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/mapcli/picture_scaler.h"

namespace tesk::mapcli {

constexpr int kBandRows = 32;
constexpr size_t kWindowBytes = 32768;         // the deflate window a band may refer back into
constexpr int kLevel = Z_DEFAULT_COMPRESSION;  // zlib's level 6

// One band of filtered rows, deflated by a worker as part of the whole
// stream: with the end of the rows before it as its dictionary, and ending
// on a byte boundary (the last band ends the stream).
struct PngStream::Band {
  std::vector<uint8_t> raw, dictionary, deflated;
  bool last = false;
  bool done = false, ok = false;
  uint32_t adler = 1;
  size_t rawBytes = 0;
};

namespace {

// Deflates without a zlib header or trailer (the negative window bits), because the stream's
// header and checksum are written once for all bands. An early return leaves ok false, which
// WriteOldestBand turns into an error.
void DeflateBand(PngStream::Band& band) {
  band.rawBytes = band.raw.size();
  band.adler =
      static_cast<uint32_t>(adler32(1, band.raw.data(), static_cast<uInt>(band.raw.size())));
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  if (!band.dictionary.empty()) {
    deflateSetDictionary(&stream, band.dictionary.data(),
                         static_cast<uInt>(band.dictionary.size()));
  }
  stream.next_in = band.raw.data();
  stream.avail_in = static_cast<uInt>(band.raw.size());
  const int flush = band.last ? Z_FINISH : Z_SYNC_FLUSH;
  size_t used = 0;
  // A first guess at the room needed, doubled below when it runs out: 96032 raw bytes start with
  // 24008 + 1024 = 25032.
  band.deflated.resize(band.raw.size() / 4 + 1024);
  int result = Z_OK;
  // A flush that fills the output may be incomplete: go on with more room.
  while (true) {
    stream.next_out = band.deflated.data() + used;
    stream.avail_out = static_cast<uInt>(band.deflated.size() - used);
    result = deflate(&stream, flush);
    used = band.deflated.size() - stream.avail_out;
    if (result != Z_OK || stream.avail_out > 0) break;
    band.deflated.resize(2 * band.deflated.size());
  }
  // The last band must have closed the stream; any other must have taken all its input and flushed
  // it, or the next band could not be joined on.
  band.ok = band.last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
  band.deflated.resize(used);
  // Frees the rows early, as finished bands may wait for older ones; rawBytes keeps the length the
  // checksum still needs.
  band.raw = {};
  deflateEnd(&stream);
}

// Appends the word with its high byte first, as PNG and the zlib trailer need: 800 becomes 00 00
// 03 20.
void PutWord(std::vector<uint8_t>& out, uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(word >> shift));
}

bool WriteChunk(QIODevice& file, const char* type, const uint8_t* data, size_t size) {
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

// The device the picture goes to, opened (or with the reason it could not be).
std::unique_ptr<QFileDevice> OpenedDevice(const std::string& path) {
  if (path == kStandardOutputName) {
    auto output = std::make_unique<QFile>();
    output->open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    return output;
  }
  auto file = std::make_unique<QSaveFile>(QString::fromStdString(path));
  file->open(QIODevice::WriteOnly);
  return file;
}

// A saved file replaces its target; standard output is flushed.
bool Complete(QFileDevice& device) {
  if (auto* saved = dynamic_cast<QSaveFile*>(&device)) return saved->commit();
  return device.flush() && std::fflush(stdout) == 0;
}

}  // namespace

PngStream::PngStream(const std::string& path, int width, int height)
    : path_(path),
      height_(height),
      stride_(1 + 3 * static_cast<size_t>(width)),
      file_(OpenedDevice(path)) {
  // Up to 8 workers, with two bands more than workers in flight so that
  // none waits while the oldest band is written.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  bandsInFlight_ = workers + 2;
  if (!file_->isOpen()) {
    Fail(file_->errorString().toStdString());
    return;
  }
  static constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutWord(header, static_cast<uint32_t>(width));
  PutWord(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});                        // 8-bit RGB, no interlace
  static constexpr std::array<uint8_t, 2> kZlibHeader = {0x78, 0x9C};  // 32K window, default level
  if (file_->write(reinterpret_cast<const char*>(kSignature.data()), 8) != 8 ||
      !WriteChunk(*file_, "IHDR", header.data(), header.size()) ||
      !WriteChunk(*file_, "IDAT", kZlibHeader.data(), kZlibHeader.size())) {
    Fail(file_->errorString().toStdString());
    return;
  }
  for (unsigned t = 0; t < workers; ++t) workers_.emplace_back([this] { Work(); });
}

// Workers empty the waiting queue before they stop, so bands already queued are still deflated
// when a picture is abandoned.
PngStream::~PngStream() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

// Keeps the first reason only; later failures are usually its consequences.
void PngStream::Fail(const std::string& reason) {
  if (error_.empty()) error_ = path_ + ": " + reason;
}

void PngStream::Work() {
  while (true) {
    std::shared_ptr<Band> band;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      band = waiting_.front();
      waiting_.pop_front();
    }
    // Runs outside the lock, so that bands are deflated side by side. Setting done under the lock
    // afterwards makes the results visible to the thread that writes them.
    DeflateBand(*band);
    {
      const std::lock_guard lock(mutex_);
      band->done = true;
    }
    finished_.notify_all();
  }
}

// Pixels (10, 20, 30) and (12, 19, 30) are stored as 1, 10, 20, 30, 2, 255, 0: the filter type,
// the first pixel unchanged, then differences modulo 256. False may also report the failed write
// of an earlier band.
bool PngStream::AddRow(const uint8_t* rgb) {
  if (!error_.empty() || rows_ >= height_) return false;
  // The Sub filter: each byte less the byte of the pixel to its left.
  const size_t at = filling_.size();
  filling_.resize(at + stride_);
  uint8_t* line = filling_.data() + at;
  line[0] = 1;
  for (size_t i = 0; i < 3; ++i) line[1 + i] = rgb[i];
  for (size_t i = 3; i < stride_ - 1; ++i) line[1 + i] = static_cast<uint8_t>(rgb[i] - rgb[i - 3]);
  ++rows_;
  // A picture of 100 rows starts bands at rows 32, 64, 96 and 100; the last holds four rows.
  if (rows_ % kBandRows == 0 || rows_ == height_) StartBand();
  return error_.empty();
}

void PngStream::StartBand() {
  auto band = std::make_shared<Band>();
  band->last = rows_ == height_;
  // Copied before window_ moves on, since a band may refer only to rows before its own. The first
  // band gets an empty dictionary.
  band->dictionary = window_;
  // The next band's dictionary: the end of these rows, and of the ones
  // before them when the band is shorter than the window.
  if (filling_.size() >= kWindowBytes) {
    // Full bands come here from a width of 341 pixels: 1024 bytes x 32 rows = 32768.
    window_.assign(filling_.end() - kWindowBytes, filling_.end());
  } else {
    window_.insert(window_.end(), filling_.begin(), filling_.end());
    if (window_.size() > kWindowBytes) {
      window_.erase(window_.begin(), window_.end() - kWindowBytes);
    }
  }
  band->raw.swap(filling_);
  filling_.reserve(band->raw.size());
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(band);
    inOrder_.push_back(band);
  }
  work_.notify_one();
  while (inOrder_.size() >= bandsInFlight_) WriteOldestBand();
}

void PngStream::WriteOldestBand() {
  std::shared_ptr<Band> band = inOrder_.front();
  {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&band] { return band->done; });
    inOrder_.pop_front();
  }
  if (!band->ok) Fail("the picture could not be compressed");
  if (!error_.empty()) return;
  adler_ = static_cast<uint32_t>(
      adler32_combine(adler_, band->adler, static_cast<z_off_t>(band->rawBytes)));
  if (!WriteChunk(*file_, "IDAT", band->deflated.data(), band->deflated.size())) {
    Fail(file_->errorString().toStdString());
  }
}

bool PngStream::Finish(std::string& error) {
  while (!inOrder_.empty()) WriteOldestBand();
  if (error_.empty() && rows_ != height_) Fail("the picture was not complete");
  if (error_.empty()) {
    std::vector<uint8_t> adlerBytes;
    PutWord(adlerBytes, adler_);
    if (!WriteChunk(*file_, "IDAT", adlerBytes.data(), adlerBytes.size()) ||
        !WriteChunk(*file_, "IEND", nullptr, 0) || !Complete(*file_)) {
      Fail(file_->errorString().toStdString());
    }
  }
  error = error_;
  return error_.empty();
}

bool WritePng(const QImage& picture, const std::string& path, std::string& error,
              const PngProgress& progress) {
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
    error = path + ": there is no picture to write";
    return false;
  }
  PngStream png(path, picture.width(), picture.height());
  // Rounded up, so that a short last band counts: 100 rows give 131 / 32 = 4.
  const int bands = (picture.height() + kBandRows - 1) / kBandRows;
  auto addRow = [&png, &progress, bands, height = picture.height(),
                 y = 0](const uint8_t* rgb) mutable {
    const bool ok = png.AddRow(rgb);
    ++y;
    if (progress && (y % kBandRows == 0 || y == height))
      progress((y + kBandRows - 1) / kBandRows, bands);
    return ok;
  };
  if (picture.format() == QImage::Format_RGB16) {
    PictureScaler rows(picture.size(), picture.size(), addRow);
    for (int y = 0; y < picture.height(); ++y) {
      if (!rows.AddRows(reinterpret_cast<const uint16_t*>(picture.constScanLine(y)), 0, 1)) break;
    }
  } else {
    // Read line by line below, because QImage pads its lines to a multiple of four bytes.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
      if (!addRow(rgb.constScanLine(y))) break;
    }
  }
  // Also reached after a break above, so that the reason for the stop gets into error.
  return png.Finish(error);
}

}  // namespace tesk::mapcli
