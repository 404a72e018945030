// tesk-map dump FILE: one file of a set as readable lines, one line for each
// square, cell, doad, field or player, so that a line-by-line diff of two
// versions (git's textconv) shows what changed in them.
#include <string>

#include "analysis/map_names.h"
#include "core/grids.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/map_info.h"
#include "tools/mapcli/map_sets.h"
#include "tools/mapcli/word_text.h"

namespace tesk::mapcli {
namespace {

std::string N(int64_t n) {
  return std::to_string(n);
}

// Lists the full kTileSide by kTileSide grid, whatever size the first line gives, so the number of
// lines does not depend on the map's size and a square keeps its line from one version to the
// next. Rows are the outer loop, columns are printed first: (0, 0), (1, 0) and so on.
void AppendSquares(std::string& text) {
  text += "terrain: " + N(Map.MapWidth) + " x " + N(Map.MapHeight) + " squares\n";
  for (int32_t r = 0; r < kTileSide; ++r) {
    for (int32_t c = 0; c < kTileSide; ++c) {
      text += "square (" + N(c) + ", " + N(r) + "): " + TileWordText(ReadTile(c, r)) + "\n";
    }
  }
}

void AppendCells(std::string& text) {
  text += "isotiles: " + N(Map.IsoColumns) + " x " + N(Map.IsoRows) + " cells\n";
  // The cells lie row after row, kIsoStride to a row whatever IsoColumns is. Remainder and
  // quotient turn an index back into column and row: index kIsoStride + 2 is cell (2, 1).
  const uint32_t cells = IsoCellsInUse();
  for (uint32_t i = 0; i < cells; ++i) {
    text += "cell (" + N(i % kIsoStride) + ", " + N(i / kIsoStride) +
            "): " + CellWordText(Grids.TerrainGrid[i]) + "\n";
  }
}

// LastIndex is the index of the last record, not a count: -1 is an empty list, which prints
// "doads: 0" and skips the loop. The number on a line is the record's place in the list, so a
// record missing early on shifts the numbers of those after it.
void AppendDoads(std::string& text) {
  text += "doads: " + N(DoadList.LastIndex + 1) + "\n";
  for (int32_t i = 0; i <= DoadList.LastIndex; ++i) {
    const DoadRecord& doad = DoadList.records[static_cast<size_t>(i)];
    text += "doad " + N(i) + ": kind " + N(doad.kind) + " (" + DoadKindName(doad.kind) + ") at " +
            PositionText(doad.x, doad.y) + "\n";
  }
}

// Follows the same last-index rule as the doads.
void AppendFields(std::string& text) {
  text += "resource fields: " + N(ResourceList.LastIndex + 1) + "\n";
  for (int32_t i = 0; i <= ResourceList.LastIndex; ++i) {
    const ResourceRecord& field = ResourceList.records[static_cast<size_t>(i)];
    text += "field " + N(i) + ": at " + PositionText(field.x, field.y) + ", amount " +
            N(field.amount) + " of " + N(field.maxAmount) + "\n";
  }
}

void AppendPlayers(std::string& text) {
  for (int player = 1; player <= kPlayerCount; ++player) {
    // Players count from 1, the table from 0.
    const PlayerStart& start = PlayerStarts.PlayerStartTable[static_cast<size_t>(player - 1)];
    // A record with one coordinate of -1 is no start either; it shows both.
    std::string where = "start at " + PositionText(start.x, start.y);
    // With x = -1 and y = 48 the line reads "no start (map pixel (-1, 48))", so a change in either
    // coordinate still shows in a diff.
    if (!start.IsSet()) {
      where = start.x == -1 && start.y == -1
                  ? "no start"
                  : "no start (map pixel (" + N(start.x) + ", " + N(start.y) + "))";
    }
    text += PlayerName(player) + ": " + where + ", start amount " + N(start.startAmount) + "\n";
  }
}

}  // namespace

int RunDumpCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const CommandSyntax syntax{
      "dump",
      "Prints one file of a map set as readable lines: each square of a .terrain file, each\n"
      "iso cell of an .isotiles file, each doad, resource field or player of the others, as\n"
      "the editor's reader of that file reads it. The file is read alone, without the rest of\n"
      "its set, so it serves as git's textconv driver for the map files.",
      "FILE", "A .terrain, .isotiles, .doads, .resources or .players file."};
  QString file;
  int status = kExitOk;
  // When ParseCommand returns false, the command ends with whatever status it left.
  if (!ParseCommand(parser, syntax, arguments, file, status)) return status;
  std::string path;
  std::string_view extension;
  status = ReadOneSetFile(file, path, extension);
  if (status != kExitOk) return status;
  std::string text;
  // The sections print from the global map, grids and lists, so they run only after ReadOneSetFile
  // has succeeded. The extension it hands back picks the section.
  if (extension == kTerrainExtension) AppendSquares(text);
  if (extension == kIsoTilesExtension) AppendCells(text);
  if (extension == kDoadsExtension) AppendDoads(text);
  if (extension == kResourcesExtension) AppendFields(text);
  if (extension == kPlayersExtension) AppendPlayers(text);
  PrintOutput(text);
  return kExitOk;
}

}  // namespace tesk::mapcli
