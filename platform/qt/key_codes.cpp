#include "platform/qt/key_codes.h"

#include <QGuiApplication>
#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace tesk::qtbackend {
namespace {

constexpr auto kNamedKeys = std::to_array<std::pair<int, uint32_t>>({
    {Qt::Key_Backspace, 0x08},  {Qt::Key_Tab, 0x09},          {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},     {Qt::Key_Enter, 0x0D},        {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},    {Qt::Key_Alt, kKeyMenu},      {Qt::Key_AltGr, kKeyMenu},
    {Qt::Key_Pause, 0x13},      {Qt::Key_CapsLock, 0x14},     {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},      {Qt::Key_PageUp, 0x21},       {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},        {Qt::Key_Home, 0x24},         {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},         {Qt::Key_Right, 0x27},        {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},      {Qt::Key_Insert, 0x2D},       {Qt::Key_Delete, 0x2E},
    {Qt::Key_Meta, 0x5B},       {Qt::Key_Menu, 0x5D},         {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91}, {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Comma, 0xBC},      {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},      {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},  {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
});

constexpr auto kKeypadKeys = std::to_array<std::pair<int, uint32_t>>({
    {Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},
    {Qt::Key_Comma, 0x6E},
    {Qt::Key_Slash, 0x6F},
});

uint32_t Lookup(std::span<const std::pair<int, uint32_t>> table, int key) {
  for (const auto& [qtKey, code] : table) {
    if (qtKey == key) return code;
  }
  return 0;
}

// On the X11 and Wayland backends the scan code is the XKB key code (the
// evdev code + 8), which names the key's place on the keyboard whatever the
// layout. The offscreen platform has no keyboard of its own: the scan codes
// of its events come from whoever made them, taken as XKB codes too.
bool ScanCodesArePositions() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen") ||
         platform.startsWith(QLatin1String("wayland"));
}

// The digit row is 10 ('1') to 19 ('0') on every layout.
uint32_t DigitRowKeyFromScanCode(quint32 scan) {
  if (scan < 10 || scan > 19) return 0;
  return scan == 19 ? 0x30 : 0x31 + (scan - 10);
}

// The letters of the three letter rows by their place on a US keyboard:
// 24 to 33 (Q to P), 38 to 46 (A to L), 52 to 58 (Z to M).
uint32_t LetterKeyFromScanCode(quint32 scan) {
  constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr quint32 kFirstCodes[] = {24, 38, 52};
  for (size_t row = 0; row < 3; ++row) {
    if (scan >= kFirstCodes[row] && scan < kFirstCodes[row] + kRows[row].size()) {
      return static_cast<uint32_t>(kRows[row][scan - kFirstCodes[row]]);
    }
  }
  return 0;
}

}  // namespace

uint32_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return 0x60 + (key - Qt::Key_0);
  if (keypad) {
    if (const uint32_t code = Lookup(kKeypadKeys, key)) return code;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 0x41 + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 0x30 + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  const bool positions = ScanCodesArePositions();
  if (positions) {
    if (const uint32_t code = DigitRowKeyFromScanCode(event.nativeScanCode())) return code;
  }
  if (const uint32_t code = Lookup(kNamedKeys, key)) return code;
  // A letter that is not Latin (Cyrillic, Greek): the Latin letter of its
  // key's place, as the digits are taken.
  return positions ? LetterKeyFromScanCode(event.nativeScanCode()) : 0;
}

bool IsSystemKey(const QKeyEvent& event, uint32_t key) {
  return key == kKeyMenu || key == kKeyF10 || (event.modifiers() & Qt::AltModifier) != 0;
}

}  // namespace tesk::qtbackend
