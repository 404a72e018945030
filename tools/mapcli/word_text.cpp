/*
 * Formats cell and tile words as one line of text or as a JSON object, taking each field from the
 * word's own accessors. The text adds the raw word only when OtherBits finds unnamed bits; the
 * JSON carries it every time.
 */
#include "tools/mapcli/word_text.h"

#include <cstdio>

namespace tesk::mapcli {
namespace {

constexpr uint32_t kCellFields = 0x00FFFF0Fu;
// Bits 24 to 30 lie outside the mask, so any of them set brings out the whole word.
constexpr uint32_t kTileFields = 0x80FFFFFFu;

std::string N(uint32_t n) {
  return std::to_string(n);
}

// For tiles, 0x0100004e gives ", word 0x0100004e", while 0x8000004e gives nothing.
std::string OtherBits(uint32_t word, uint32_t fieldBits) {
  if ((word & ~fieldBits) == 0) return {};
  char text[32];
  std::snprintf(text, sizeof text, ", word 0x%08x", word);
  return text;
}

}  // namespace

std::string CellWordText(MapCell cell) {
  return "corners " + N(cell.Corners()) + ", altitude " + N(cell.Altitude()) + ", lower tile set " +
         N(cell.LowerTileset()) + ", upper tile set " + N(cell.UpperTileset()) +
         OtherBits(cell.word, kCellFields);
}

std::string TileWordText(TileWord tile) {
  return "slot " + N(tile.TileSlot()) + ", altitude " + N(tile.TileAltitude()) +
         (tile.Blocked() ? ", blocked" : ", walkable") + OtherBits(tile.word, kTileFields);
}

// The casts to qint64 keep large words positive: 0x80000000 is stored as 2147483648.
QJsonObject CellWordJson(MapCell cell) {
  return {{"corners", static_cast<qint64>(cell.Corners())},
          {"altitude", static_cast<qint64>(cell.Altitude())},
          {"lowerTileset", static_cast<qint64>(cell.LowerTileset())},
          {"upperTileset", static_cast<qint64>(cell.UpperTileset())},
          {"word", static_cast<qint64>(cell.word)}};
}

QJsonObject TileWordJson(TileWord tile) {
  return {{"slot", static_cast<qint64>(tile.TileSlot())},
          {"altitude", static_cast<qint64>(tile.TileAltitude())},
          {"blocked", tile.Blocked()},
          {"word", static_cast<qint64>(tile.word)}};
}

}  // namespace tesk::mapcli
