#pragma once
// Writing a picture as an 8-bit RGB PNG while it is made, row by row. The
// rows are filtered and deflated in bands of 32 on several threads; each
// band continues the previous one's dictionary, and together they form the
// one zlib stream of the file. Only a few bands are held at a time.

#include <QImage>
#include <QSaveFile>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tesk::mapcli {

// The picture name that stands for standard output (-o -).
inline constexpr std::string_view kStandardOutputName = "-";

class PngStream {
 public:
  // A PNG of width x height pixels (both above 0) that will replace path
  // once it is complete; path "-" (kStandardOutputName) writes it to
  // standard output as it is made.
  PngStream(const std::string& path, int width, int height);
  ~PngStream();
  PngStream(const PngStream&) = delete;
  PngStream& operator=(const PngStream&) = delete;

  // The next row, top to bottom, as 8-bit RGB (three bytes a pixel). False
  // once the file cannot be written.
  bool AddRow(const uint8_t* rgb);

  // Whether the file can no longer be written.
  bool Failed() const { return !error_.empty(); }

  // After the last row: writes the end of the file and puts it in place.
  // False, with the reason in error, when it cannot be written.
  bool Finish(std::string& error);

  struct Band;

 private:
  void StartBand();
  void WriteOldestBand();
  void Work();
  void Fail(const std::string& reason);

  std::string path_;
  int height_;
  size_t stride_;                      // bytes of a filtered row: the filter type and the pixels
  std::unique_ptr<QFileDevice> file_;  // a QSaveFile, or a QFile on standard output
  std::string error_;
  int rows_ = 0;                  // rows added
  uint32_t adler_ = 1;            // of the filtered rows of the bands written
  std::vector<uint8_t> filling_;  // the filtered rows of the band being added to
  std::vector<uint8_t> window_;   // the last 32 KiB of filtered rows before it
  size_t bandsInFlight_;

  std::mutex mutex_;
  std::condition_variable work_, finished_;
  std::deque<std::shared_ptr<Band>> waiting_;  // for a worker
  std::deque<std::shared_ptr<Band>> inOrder_;  // not yet written, in order
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Called with the bands done and the bands in all, from the calling thread.
using PngProgress = std::function<void(int done, int total)>;

// Writes image (any format; 565 and 32-bit RGB are read directly) to path,
// replacing the file only once it is complete, or to standard output. False, with the reason in
// error, when it cannot be written.
bool WritePng(const QImage& image, const std::string& path, std::string& error,
              const PngProgress& progress = {});

}  // namespace tesk::mapcli
