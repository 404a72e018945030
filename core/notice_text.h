#pragma once
// A short text for the status bar kept in place: an edit refused in every
// frame of a held key or a repeated click says why without allocating.

#include <array>
#include <cstdarg>
#include <cstdio>

namespace tesk {

class NoticeText {
 public:
  NoticeText() = default;
  // printf-style; a longer text is cut at the capacity.
  [[gnu::format(printf, 2, 3)]] explicit NoticeText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(chars_.data(), chars_.size(), format, arguments);
    va_end(arguments);
  }
  const char* c_str() const { return chars_.data(); }
  bool empty() const { return chars_[0] == '\0'; }

 private:
  std::array<char, 128> chars_{};
};

}  // namespace tesk
