// tesk-map merge BASE OURS THEIRS -o OUT [--json] [--conflicts conflicts.png]
//                 [--ours | --theirs]
#include <QJsonDocument>
#include <memory>

#include "analysis/map_merge.h"
#include "core/map_data.h"
#include "tools/mapcli/analysis_picture.h"
#include "tools/mapcli/argument_bytes.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"
#include "tools/mapcli/map_sets.h"
#include "tools/mapcli/merge_report.h"
#include "tools/mapcli/picture_output.h"

namespace tesk::mapcli {
namespace {

// As git's merge drivers answer: 0 merged, 1 conflicts left; 2 trouble.
constexpr int kExitConflicts = 1;
// For trouble after the arguments were accepted; a mistake in the options leaves with kExitUsage
// or the status ParseCommand sets.
constexpr int kExitTrouble = 2;

// The maps live on the heap, so the struct itself is only four pointers on the stack.
struct ThreeMaps {
  std::unique_ptr<MapData> base = std::make_unique<MapData>();
  std::unique_ptr<MapData> ours = std::make_unique<MapData>();
  std::unique_ptr<MapData> theirs = std::make_unique<MapData>();
  std::unique_ptr<MapData> merged = std::make_unique<MapData>();
};

}  // namespace

// Runs in a fixed order: check the options, open the three sets, merge in memory, save OUT, print
// the report, draw the picture. The picture comes last, so a status of 2 from that step can follow
// an OUT already written and a report already printed.
int RunMergeCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption output(QStringList{"o", "output"},
                                  "The merged set to write, named by any of its files.", "OUT");
  const QCommandLineOption json("json", "Write the conflicts as one JSON object.");
  const QCommandLineOption picture(
      "conflicts", "Also write the merged map as a PNG with the places of the conflicts outlined.",
      "conflicts.png");
  const QCommandLineOption ours("ours", "In each conflict take OURS' version, and write OUT.");
  const QCommandLineOption theirs("theirs",
                                  "In each conflict take THEIRS' version, and write OUT.");
  for (const QCommandLineOption& option : {output, json, picture, ours, theirs}) {
    parser.addOption(option);
  }
  const CommandSyntax syntax{
      "merge",
      "Merges what OURS and THEIRS changed against BASE, three sets of one size, each opened\n"
      "as the editor opens it: the iso cells (each side's changed cells in connected groups\n"
      "with a ring of one cell, a group taken whole from the side that made it), the painted\n"
      "squares, the doads and resource fields (matched by kind and place), the start\n"
      "positions, and the validity rules (one broken only by the two sides together is a\n"
      "conflict). Conflicts are listed with their places; OUT is written only when there\n"
      "are none, or when --ours or --theirs takes a side in each.\n"
      "Exit status: 0 merged and OUT written, 1 conflicts (OUT not written), 2 a set cannot\n"
      "be read, the sets are not of one size, or OUT or the picture cannot be written.",
      "BASE OURS THEIRS", "Any file of each set: the common base, then the two sides."};
  std::vector<std::string> sets;
  int status = kExitOk;
  // The 3 is the number of sets asked for; sets[0] to sets[2] are indexed below without another
  // check.
  if (!ParseCommand(parser, syntax, arguments, 3, sets, status)) return status;
  // An option to the parser but required here, and an empty value counts as missing. It is checked
  // before any set is opened.
  if (!parser.isSet(output) || parser.value(output).isEmpty()) {
    PrintError("merge takes the set to write with -o OUT (see tesk-map merge --help)");
    return kExitUsage;
  }
  if (parser.isSet(ours) && parser.isSet(theirs)) {
    PrintError("merge takes --ours or --theirs, not both");
    return kExitUsage;
  }

  MergedSets paths;
  ThreeMaps maps;
  if (OpenSetFromStartup(*maps.base, sets[0], false, paths.base) != kExitOk ||
      OpenSetFromStartup(*maps.ours, sets[1], false, paths.ours) != kExitOk ||
      // The picture needs the artwork, loaded with the last set.
      OpenSetFromStartup(*maps.theirs, sets[2], parser.isSet(picture), paths.theirs) != kExitOk) {
    // The set that failed has already had its reason printed, and the sets after it are not
    // opened. Its own status is replaced, to keep to the 2 that the help text gives for an
    // unreadable set.
    return kExitTrouble;
  }
  // Has to come before MergeMaps, which is only called on sets that were not refused; an empty
  // text means the merge may go on.
  const std::string refusal = MergeRefusal(*maps.base, *maps.ours, *maps.theirs);
  if (!refusal.empty()) {
    PrintError(refusal);
    return kExitTrouble;
  }
  // With neither option taken stays empty, which leaves the conflicts open. Both at once were
  // turned away above; otherwise the second line would silently win.
  if (parser.isSet(ours)) paths.taken = MergeSide::kOurs;
  if (parser.isSet(theirs)) paths.taken = MergeSide::kTheirs;
  std::vector<MergeConflict> conflicts;
  MergeMaps(*maps.base, *maps.ours, *maps.theirs, paths.taken, *maps.merged, conflicts);

  paths.out = AbsolutePath(ArgumentBytes(parser.value(output)));
  std::string error;
  // With 3 conflicts and no side taken nothing is saved, written stays false and the status is 1.
  // With --theirs the same 3 conflicts are still reported, but OUT is saved and the status is 0.
  if (conflicts.empty() || paths.taken) {
    if (!SaveSetLikeEditor(*maps.merged, paths.out, error)) {
      PrintError(error);
      return kExitTrouble;
    }
    paths.written = true;
  }
  if (parser.isSet(json)) {
    PrintOutput(
        QJsonDocument(MergeJson(paths, conflicts)).toJson(QJsonDocument::Indented).toStdString());
  } else {
    PrintOutput(MergeText(paths, conflicts));
  }
  if (parser.isSet(picture)) {
    // Not passed through PictureOutputPath, so "-" has no special meaning here and the picture
    // does not mix with the report.
    const std::string out = AbsolutePath(ArgumentBytes(parser.value(picture)));
    error = PictureOutputRefusal(out);
    // A refusal skips the writing, and either failure leaves its reason in error. The merged map
    // is drawn even when it was not saved, so open conflicts can be looked at.
    if (!error.empty() ||
        !WriteMapPictureWith(
            *maps.merged, out,
            [&conflicts](QImage& image) { DrawConflictOutlines(image, conflicts); }, error)) {
      PrintError(error);
      return kExitTrouble;
    }
  }
  return paths.written ? kExitOk : kExitConflicts;
}

}  // namespace tesk::mapcli
