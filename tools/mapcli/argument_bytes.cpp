/*
 * Converts command-line arguments between raw bytes and QString without losing any byte. Going in,
 * valid UTF-8 sequences are decoded and every other byte is kept as one escape unit. Coming out,
 * escape units turn back into their bytes and the rest is encoded as UTF-8 again.
 */
#include "tools/mapcli/argument_bytes.h"

#include <cstdint>

namespace tesk::mapcli {
namespace {
// Escaped bytes are 0x80 to 0xFF and land on U+DC80 to U+DCFF. Decoding refuses surrogates, so
// real text can't produce a lone unit in that range.
constexpr char16_t kEscapeBase = 0xDC00;

bool Continuation(uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[at] and its code point;
// 0 when the byte there starts none (overlong forms and surrogates too).
size_t Utf8Sequence(std::string_view bytes, size_t at, char32_t& code) {
  // The lead bytes C0, C1 and F5 to FF start no valid sequence. For E2 82 AC the lead leaves 2,
  // and the two continuation bytes make it 0x20AC.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[at + i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before the continuation bytes are read, so a sequence cut off at the end is not read
  // past it.
  if (at + length > bytes.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if (!Continuation(byte(i))) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // E0 80 80 decodes to 0, below the least value 0x800 for three bytes, and is refused as
  // overlong.
  return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  static constexpr uint8_t kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLead[length] | (code >> (6 * (length - 1))));
  for (int i = length - 2; i >= 0; --i) out += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}
}  // namespace

QString ArgumentText(std::string_view bytes) {
  QString text;
  for (size_t at = 0; at < bytes.size();) {
    char32_t code = 0;
    const size_t length = Utf8Sequence(bytes, at, code);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<uint8_t>(bytes[at])));
      ++at;
      continue;
    }
    text += QString::fromUcs4(&code, 1);
    at += length;
  }
  return text;
}

std::string ArgumentBytes(const QString& text) {
  std::string bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // Pairs must be tested before escapes: U+1F480 is stored as D83D DC80, and its second unit
    // alone would look like the escaped byte 0x80.
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
      ++i;
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      bytes += static_cast<char>(unit - kEscapeBase);
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

QStringList ArgumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(ArgumentText(argv[i]));
  return arguments;
}

}  // namespace tesk::mapcli
