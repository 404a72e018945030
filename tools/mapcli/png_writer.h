#pragma once
// Writing a picture as an 8-bit RGB PNG. The rows are filtered and
// deflated in bands on several threads; each band continues the previous
// one's dictionary, and together they form the one zlib stream of the file.

#include <QImage>
#include <functional>
#include <string>

namespace tesk::mapcli {

// Called with the bands done and the bands in all, from the calling thread.
using PngProgress = std::function<void(int done, int total)>;

// Writes image (any format; 565 and 32-bit RGB are read directly) to path,
// replacing the file only once it is complete. False, with the reason in
// error, when it cannot be written.
bool WritePng(const QImage& image, const std::string& path, std::string& error,
              const PngProgress& progress = {});

}  // namespace tesk::mapcli
