// tesk-map diff A B [--json] [-o diff.png]
#include <QJsonDocument>

#include "analysis/map_diff.h"
#include "core/map_data.h"
#include "tools/mapcli/analysis_picture.h"
#include "tools/mapcli/argument_bytes.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/diff_report.h"
#include "tools/mapcli/map_sets.h"
#include "tools/mapcli/picture_output.h"
#include "tools/mapcli/png_writer.h"
#include "tools/mapcli/resize_match.h"

namespace tesk::mapcli {
namespace {

// As diff(1) answers: 0 the same, 1 different, 2 trouble.
constexpr int kExitSetsDiffer = 1;
// Serves both an unreadable set and a picture that could not be written, so that 1 is left to mean
// that the sets differ.
constexpr int kExitTrouble = 2;

}  // namespace

// Opens both sets, finds the move between them if their sizes differ, compares, prints the report
// and last writes the picture. Each failure returns at once with kExitTrouble; the answer 0 or 1
// is given only when all that was asked for has gone through.
int RunDiffCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption json("json", "Write the changes as one JSON object.");
  const QCommandLineOption output(QStringList{"o", "output"},
                                  "Also write B as a PNG with the places of the changes outlined.",
                                  "diff.png");
  parser.addOption(json);
  parser.addOption(output);
  const CommandSyntax syntax{
      "diff",
      "Lists what changed from set A to set B, each opened as the editor opens it: the size\n"
      "and the iso size, the iso cells, the squares no changed cell or doad accounts for\n"
      "and the painted squares that changed, the doads and resource fields added or\n"
      "removed, the fields whose amounts changed, and the start positions. Sets of different\n"
      "sizes are compared as a resize: of the moves Resize Map's nine anchors give, the one\n"
      "under which the most iso cells are equal (ties: the smaller move) is reported with the\n"
      "sizes as one change, and the rest is the diff of A's content at that move.\n"
      "Exit status: 0 the sets hold the same map, 1 they differ, 2 a set cannot be read or\n"
      "the picture cannot be written.",
      "A B", "Any file of each set: the old one, then the new one."};
  std::vector<std::string> sets;
  int status = kExitOk;
  // The status is 0 after --help and 64 after wrong arguments. It is returned as it is, since no
  // set has been opened yet.
  if (!ParseCommand(parser, syntax, arguments, 2, sets, status)) return status;

  DiffedSets paths;
  MapData before, after;
  // Whatever status OpenSetFromStartup gives for a failure is replaced by 2, because a 1 from diff
  // would be read as "different".
  if (OpenSetFromStartup(before, sets[0], false, paths.before) != kExitOk) return kExitTrouble;
  // The picture shows B.
  if (OpenSetFromStartup(after, sets[1], parser.isSet(output), paths.after) != kExitOk) {
    return kExitTrouble;
  }
  MapDiff diff;
  MapData moved;
  // `moved` is used only when a match is returned; otherwise A is compared as it was read.
  const std::optional<ResizeMatch> resize = MatchResize(before, after, moved);
  // At a resize this compares A's content at the move with B, so the sizes it sees are not A's
  // own. They are set again below, before the reports print them, so that a map grown from 64 to
  // 96 squares reads 64 x 64 -> 96 x 96.
  DiffMaps(resize ? moved : before, after, diff);
  // The sizes are A's and B's, also when the content is compared at a move.
  diff.size = {before.settings.MapWidth, before.settings.MapHeight, after.settings.MapWidth,
               after.settings.MapHeight};
  diff.isoSize = {before.settings.IsoColumns, before.settings.IsoRows, after.settings.IsoColumns,
                  after.settings.IsoRows};
  const std::string out =
      parser.isSet(output) ? PictureOutputPath(ArgumentBytes(parser.value(output))) : "";
  // A picture on standard output takes the report's place there.
  if (out != kStandardOutputName) {
    // Printed before the picture is tried, so a picture that fails still leaves the report on
    // standard output, with an error line and status 2.
    PrintOutput(parser.isSet(json) ? QJsonDocument(DiffJson(paths, diff, resize))
                                         .toJson(QJsonDocument::Indented)
                                         .toStdString()
                                   : DiffText(paths, diff, resize));
  }
  if (!out.empty()) {
    // A refusal found here keeps WriteMapPictureWith from running at all, through the short
    // circuit of ||. Either way the reason ends up in `error`, which is printed once.
    std::string error = PictureOutputRefusal(out);
    if (!error.empty() ||
        !WriteMapPictureWith(
            after, out, [&diff](QImage& picture) { DrawDiffOutlines(picture, diff); }, error)) {
      PrintError(error);
      return kExitTrouble;
    }
  }
  // A picture that was written has no part in the status; only the diff decides.
  return diff.Empty() ? kExitOk : kExitSetsDiffer;
}

}  // namespace tesk::mapcli
