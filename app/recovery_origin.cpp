/*
 * Turns a map's file identity into the origin text and back. OriginText writes three lines and
 * then the bare path; ParseOrigin splits off those three lines, checks them strictly and takes the
 * rest as the path.
 */
#include "app/recovery_origin.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "document/document.h"

namespace tesk {
namespace {
constexpr std::string_view kOriginHeading = "tesk-mapedit recovery 1";
}  // namespace

std::string OriginText(const MapOrigin& origin) {
  return std::string(kOriginHeading) + "\n" + std::to_string(origin.untitled) + "\n" +
         std::to_string(origin.extensionOffset) + "\n" + origin.path;
}

bool ParseOrigin(const std::string& text, MapOrigin& origin) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (int line = 0; line < 3; ++line) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) return false;
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines[0] != kOriginHeading || (lines[1] != "0" && lines[1] != "1")) return false;
  const std::string& offset = lines[2];
  const char* const last = offset.data() + offset.size();
  uint32_t extensionOffset = 0;
  const auto [end, failure] = std::from_chars(offset.data(), last, extensionOffset);
  // The number must fill the line: "12x", " 12", "-1" and a value over 32 bits are all refused.
  if (offset.empty() || failure != std::errc() || end != last) return false;
  origin.untitled = lines[1] == "1" ? 1 : 0;
  origin.extensionOffset = extensionOffset;
  // Taken to the end of the text, so a path may itself contain line breaks. Origin is already
  // overwritten when the length check below fails.
  origin.path = text.substr(start);
  return origin.path.size() <= kMapPathCapacity && origin.extensionOffset <= kMapPathCapacity;
}

}  // namespace tesk
