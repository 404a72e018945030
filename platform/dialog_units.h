#pragma once
// Dialog units and the numbers of dialog controls: the arithmetic behind
// dialog layouts and GetDlgItemInt, kept apart from any toolkit.

#include <cstdint>
#include <string_view>

namespace tesk {

// The dialog font's average character width and its height, in pixels.
struct DialogBaseUnits {
  int32_t x = 0;
  int32_t y = 0;
};

// The average width of the 52 letters A..Z, a..z, rounded to the nearest
// pixel, from their total advance.
int32_t AverageLetterWidth(int32_t advanceOfTheLetters);

// A horizontal dialog unit is a quarter of the average width, a vertical
// one an eighth of the height; pixels are rounded to the nearest.
int32_t HorizontalDialogUnitsToPixels(int32_t units, DialogBaseUnits base);
int32_t VerticalDialogUnitsToPixels(int32_t units, DialogBaseUnits base);

// A control's text as an unsigned decimal number: spaces around it are
// allowed, nothing else; values above 2^32 - 1 are no number.
bool ParseUnsignedDecimal(std::string_view text, uint32_t& value);

}  // namespace tesk
