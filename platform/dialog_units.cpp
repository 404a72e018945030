/*
 * Converts dialog units to pixels through one shared rounding helper, and parses a control's text
 * as a 32-bit unsigned number.
 */
#include "platform/dialog_units.h"

namespace tesk {
namespace {

int32_t RoundedQuotient(int64_t numerator, int64_t denominator) {
  const int64_t half = denominator / 2;
  // Division truncates towards zero, so negatives are mirrored and halves round away from zero: 10
  // / 4 gives 3, -10 / 4 gives -3.
  return static_cast<int32_t>(numerator >= 0 ? (numerator + half) / denominator
                                             : -((-numerator + half) / denominator));
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

int32_t AverageLetterWidth(int32_t advanceOfTheLetters) {
  return RoundedQuotient(advanceOfTheLetters, 52);
}

int32_t HorizontalDialogUnitsToPixels(int32_t units, DialogBaseUnits base) {
  return RoundedQuotient(static_cast<int64_t>(units) * base.x, 4);
}

int32_t VerticalDialogUnitsToPixels(int32_t units, DialogBaseUnits base) {
  return RoundedQuotient(static_cast<int64_t>(units) * base.y, 8);
}

bool ParseUnsignedDecimal(std::string_view text, uint32_t& value) {
  size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  const size_t first = at;
  uint64_t number = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    number = number * 10 + static_cast<uint64_t>(text[at] - '0');
    // Tested after each digit, so the 64-bit number cannot wrap however long the text is.
    if (number > 0xFFFFFFFFull) return false;
    ++at;
  }
  // Empty or blank text has no digits and is refused; value keeps its old content on failure.
  if (at == first) return false;
  while (at < text.size() && IsSpace(text[at])) ++at;
  if (at != text.size()) return false;
  value = static_cast<uint32_t>(number);
  return true;
}

}  // namespace tesk
