// tesk-map dump FILE: one file of a set as readable lines, one line for each
// square, cell, doad, field or player, so that a line-by-line diff of two
// versions (git's textconv) shows what changed in them.
#include <string>

#include "analysis/map_names.h"
#include "core/map_data.h"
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

// Writes the whole grid of kTileSide by kTileSide squares, not just the map's width and height,
// which stand in the heading. Each square thus keeps its line in the dump whatever the map's size,
// and a line diff pairs it with itself.
void AppendSquares(const MapData& map, std::string& text) {
  text += "terrain: " + N(map.settings.MapWidth) + " x " + N(map.settings.MapHeight) + " squares\n";
  for (int32_t r = 0; r < kTileSide; ++r) {
    for (int32_t c = 0; c < kTileSide; ++c) {
      text += "square (" + N(c) + ", " + N(r) + "): " + TileWordText(ReadTile(map, c, r)) + "\n";
    }
  }
}

void AppendCells(const MapData& map, std::string& text) {
  text += "isotiles: " + N(map.settings.IsoColumns) + " x " + N(map.settings.IsoRows) + " cells\n";
  const uint32_t cells = IsoCellsInUse(map);
  for (uint32_t i = 0; i < cells; ++i) {
    // The grid is one run of cells, kIsoStride to a row. If the stride were 100, index 205 would
    // be column 5 of row 2.
    text += "cell (" + N(i % kIsoStride) + ", " + N(i / kIsoStride) +
            "): " + CellWordText(map.grids.TerrainGrid[i]) + "\n";
  }
}

void AppendDoads(const MapData& map, std::string& text) {
  // LastIndex is the index of the last record in use, not a count. An empty list has -1, which
  // prints 0 here and keeps the loop from running.
  text += "doads: " + N(map.doads.LastIndex + 1) + "\n";
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    // The index is part of the line, so when records move up after a removal, their lines change
    // in a diff as well.
    text += "doad " + N(i) + ": kind " + N(doad.kind) + " (" + DoadKindName(doad.kind) + ") at " +
            PositionText(doad.x, doad.y) + "\n";
  }
}

void AppendFields(const MapData& map, std::string& text) {
  text += "resource fields: " + N(map.resources.LastIndex + 1) + "\n";
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    text += "field " + N(i) + ": at " + PositionText(field.x, field.y) + ", amount " +
            N(field.amount) + " of " + N(field.maxAmount) + "\n";
  }
}

void AppendPlayers(const MapData& map, std::string& text) {
  // Players are numbered from 1 and the table from 0, hence the player - 1. Every player gets a
  // line, with or without a start.
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
    // A record with one coordinate of -1 is no start either; it shows both.
    std::string where = "start at " + PositionText(start.x, start.y);
    // A stored pair of -1 and 40 prints "no start (map pixel (-1, 40))", so a diff shows a change
    // in a half-empty record that a plain "no start" would hide.
    if (!start.IsSet()) {
      where = start.x == -1 && start.y == -1
                  ? "no start"
                  : "no start (map pixel (" + N(start.x) + ", " + N(start.y) + "))";
    }
    text += PlayerName(player) + ": " + where + ", start amount " + N(start.startAmount) + "\n";
  }
}

}  // namespace

// Reads the one file, builds its text in memory and prints it in one go, so a file that cannot be
// read puts nothing from here on standard output.
int RunDumpCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const CommandSyntax syntax{
      "dump",
      "Prints one file of a map set as readable lines: each square of a .terrain file, each\n"
      "iso cell of an .isotiles file, each doad, resource field or player of the others, as\n"
      "the editor's reader of that file reads it. The file is read alone, without the rest of\n"
      "its set, so it serves as git's textconv driver for the map files.",
      "FILE", "A .terrain, .isotiles, .doads, .resources or .players file."};
  std::string file;
  int status = kExitOk;
  if (!ParseCommand(parser, syntax, arguments, file, status)) return status;
  std::string path;
  std::string_view extension;
  MapData map;
  // Fills the map, the path and the extension. Its status is returned unchanged, as no other
  // meaning is laid on the numbers here.
  status = ReadOneSetFile(map, file, path, extension);
  if (status != kExitOk) return status;
  std::string text;
  // The extension found by the reader picks the part of the map to print; the other parts were not
  // read from this file and are left out.
  if (extension == kTerrainExtension) AppendSquares(map, text);
  if (extension == kIsoTilesExtension) AppendCells(map, text);
  if (extension == kDoadsExtension) AppendDoads(map, text);
  if (extension == kResourcesExtension) AppendFields(map, text);
  if (extension == kPlayersExtension) AppendPlayers(map, text);
  PrintOutput(text);
  // A failed write is not noticed here; FinishOutput in RunCommandLine turns this 0 into the
  // failure status.
  return kExitOk;
}

}  // namespace tesk::mapcli
