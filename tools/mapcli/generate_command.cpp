// tesk-map generate OUT [--players N] [--size WxH] [--symmetry MODE] [--seed S]
//                       [--hills F] [--resources R] [--trees T] [--candidates K] [--json]
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdint>

#include "generator/map_generator.h"
#include "platform/files.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"

namespace tesk::mapcli {
namespace {

// Takes 1 to 19 ASCII digits and nothing else, so an empty text, a sign or a leading space is
// refused before the conversion. The length limit also rules out overflow: the largest accepted
// number, 9999999999999999999, is below the 64-bit maximum of 18446744073709551615. A text that
// fails the pattern leaves value as it was.
bool ReadNumber(const QString& text, uint64_t& value) {
  if (!QRegularExpression("^[0-9]{1,19}$").match(text).hasMatch()) return false;
  bool ok = false;
  value = text.toULongLong(&ok);
  return ok;
}

// Reads into 64 bits first, so that a number too large for the option is refused and not cut:
// 4294967296 would otherwise become 0 in the cast. On failure value keeps what it held.
bool ReadSmall(const QString& text, uint32_t& value) {
  uint64_t wide = 0;
  if (!ReadNumber(text, wide) || wide > UINT32_MAX) return false;
  value = static_cast<uint32_t>(wide);
  return true;
}

std::string RangeHelp(GeneratorRange range) {
  return std::to_string(range.least) + " to " + std::to_string(range.greatest) + ", default " +
         std::to_string(range.standard);
}

// The default goes to the parser as text, so an omitted option passes through the same ReadSmall
// call as a given one.
QString Default(GeneratorRange range) {
  return QString::number(range.standard);
}

// Every line, the last included, ends in a line break, so the caller appends nothing after this
// text.
std::string FiguresText(const GeneratedMap& generated) {
  std::string text = "fairness (relative spread across the players):\n";
  for (const FairnessFigure& figure : generated.fairness) {
    text += "  " + std::string(figure.label) + ": " +
            BasisPointsText(figure.RelativeSpreadBasisPoints()) + "\n";
  }
  return text;
}

// The seed is written as a string because a 19-digit seed can exceed the signed 64-bit range of a
// JSON integer here. "chosen" is the candidate's index from 0, one less than the number the plain
// text prints.
QJsonObject GeneratedJson(const std::string& path, const GeneratorOptions& options,
                          const GeneratedMap& generated) {
  QJsonObject fairness;
  for (const FairnessFigure& figure : generated.fairness) {
    // The length is passed along with the pointer, so the name need not end in a zero byte. The
    // name is the key: two figures of one name would leave just the later one.
    fairness[QString::fromUtf8(figure.name.data(), static_cast<qsizetype>(figure.name.size()))] =
        QJsonObject{{"relativeSpread", figure.RelativeSpread()},
                    {"spread", figure.Spread()},
                    {"least", figure.least},
                    {"greatest", figure.greatest}};
  }
  return {{"map", QString::fromStdString(path)},
          {"seed", QString::number(options.seed)},
          {"players", static_cast<qint64>(options.players)},
          {"width", static_cast<qint64>(options.width)},
          {"height", static_cast<qint64>(options.height)},
          {"symmetry", QString::fromUtf8(MirrorModeKey(options.mode).data())},
          {"candidates", static_cast<qint64>(options.candidates)},
          {"usable", static_cast<qint64>(generated.usable)},
          {"chosen", static_cast<qint64>(generated.candidate)},
          {"score", static_cast<qint64>(generated.score)},
          {"fairness", fairness}};
}

}  // namespace

// Checks every argument before the first candidate is made, and saves the set before printing the
// result, so a printed summary means that the files were written. Bad arguments end in kExitUsage;
// a generation without a map or a failed save ends in kExitFailed.
int RunGenerateCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  // The help text and the default come from one range constant, here and in the other numeric
  // options, so changing the constant changes both.
  const QCommandLineOption players(
      "players",
      QString::fromStdString("The number of players (" + RangeHelp(kPlayersRange) + ")."), "N",
      Default(kPlayersRange));
  const QCommandLineOption size(
      "size", "The width and height in squares (default 128x128): even, from 64 to 254.", "WxH",
      "128x128");
  const QCommandLineOption symmetry(
      "symmetry",
      "none, left-right, top-bottom, both or point (default left-right). A mode must be exact "
      "for the size (left-right and both need a width that is a multiple of 4; point a width "
      "that is a multiple of 4 with an even height) and the players a multiple of its images "
      "(2; 4 for both).",
      "MODE", "left-right");
  const QCommandLineOption seed(
      "seed", "The seed (0 to 9999999999999999999); without it a new one is drawn and printed.",
      "S");
  const QCommandLineOption hills(
      "hills",
      QString::fromStdString("How much of the map hills and pits cover, in percent (" +
                             RangeHelp(kHillsRange) + ")."),
      "F", Default(kHillsRange));
  const QCommandLineOption resources(
      "resources",
      QString::fromStdString("How rich the resource fields are, in percent (" +
                             RangeHelp(kResourcesRange) +
                             "): more fields per start, and more in each."),
      "R", Default(kResourcesRange));
  const QCommandLineOption trees(
      "trees",
      QString::fromStdString("How many trees, in percent (" + RangeHelp(kTreesRange) + ")."), "T",
      Default(kTreesRange));
  const QCommandLineOption candidates(
      "candidates",
      QString::fromStdString("How many candidates to make and choose the fairest from (" +
                             RangeHelp(kCandidatesRange) + ")."),
      "K", Default(kCandidatesRange));
  const QCommandLineOption json("json", "Write what was made as one JSON object.");
  // The list holds copies of the options. The parser finds an option by its name, so the local
  // objects still serve for value and isSet below.
  for (const QCommandLineOption& option :
       {players, size, symmetry, seed, hills, resources, trees, candidates, json}) {
    parser.addOption(option);
  }
  const CommandSyntax syntax{
      "generate",
      "Writes a generated map set: hills and pits raised and lowered by the editor's hill\n"
      "rule, the starts through the start site rule, trees and resource fields near each\n"
      "start and between them, all placed through the mirror so that every image is exact.\n"
      "K candidates are made from seeds derived from the given one, on all cores, and the\n"
      "fairest is kept (by the analysis' relative spreads). The same options and seed give\n"
      "the same files on any machine. Existing files of the set are replaced, all five or none.",
      "OUT", "The set to write, named by any of its files (foo.isotiles, or foo)."};
  std::string out;
  int status = kExitOk;
  // On false the command is over, and status holds the exit code to end with.
  if (!ParseCommand(parser, syntax, arguments, out, status)) return status;
  if (out.empty()) {
    PrintError("generate takes the name of the set to write (see tesk-map generate --help)");
    return kExitUsage;
  }
  GeneratorOptions options;
  // Exactly two parts are needed: "128" gives one and "1x2x3" three. "128x" does give two, but
  // ReadSmall refuses the empty second one. The split is case-sensitive, so "128X128" stays one
  // part and is refused.
  const QStringList sides = parser.value(size).split('x');
  if (sides.size() != 2 || !ReadSmall(sides[0], options.width) ||
      !ReadSmall(sides[1], options.height)) {
    PrintError("--size takes WxH, two unsigned numbers, for example 128x128");
    return kExitUsage;
  }
  // Each row ties an option to the field it fills by reference, so the loop below writes straight
  // into options. A new numeric option needs a row here as well as its entry in the addOption
  // list.
  const struct {
    const QCommandLineOption& option;
    uint32_t& value;
    const char* name;
  } numbers[] = {{players, options.players, "--players"},
                 {hills, options.hills, "--hills"},
                 {resources, options.resources, "--resources"},
                 {trees, options.trees, "--trees"},
                 {candidates, options.candidates, "--candidates"}};
  for (const auto& number : numbers) {
    if (!ReadSmall(parser.value(number.option), number.value)) {
      PrintError(std::string(number.name) + " takes an unsigned number");
      return kExitUsage;
    }
  }
  const std::optional<MirrorMode> mode = MirrorModeFromKey(parser.value(symmetry).toStdString());
  if (!mode) {
    PrintError("--symmetry takes none, left-right, top-bottom, both or point");
    return kExitUsage;
  }
  options.mode = *mode;
  // The seed is the one numeric option without a default text, so isSet has to be asked first: the
  // value of an omitted seed is empty, and ReadNumber would refuse it.
  if (parser.isSet(seed)) {
    if (!ReadNumber(parser.value(seed), options.seed)) {
      PrintError("--seed takes an unsigned number of at most 19 digits");
      return kExitUsage;
    }
  } else {
    // The drawn seed is kept in options, so both the generator and the printed result use it and
    // the run can be repeated.
    options.seed = FreshSeed();
  }
  // Runs once all the fields are filled, because the limits the help gives tie size, symmetry and
  // players together. The reads above check just the form of the numbers, not their ranges. An
  // empty text means that the options are accepted.
  const std::string refusal = OptionsRefusal(options);
  if (!refusal.empty()) {
    PrintError(refusal);
    return kExitUsage;
  }
  const std::string path = AbsolutePath(out);
  const GeneratedMap generated = GenerateMap(options);
  if (!generated.map) {
    // The seed is named here too, since a freshly drawn one would otherwise be lost with the
    // failure.
    PrintError("seed " + std::to_string(options.seed) + ": " + generated.failure);
    return kExitFailed;
  }
  std::string error;
  if (!SaveSetLikeEditor(*generated.map, path, error)) {
    PrintError(error);
    return kExitFailed;
  }
  if (parser.isSet(json)) {
    PrintOutput(QJsonDocument(GeneratedJson(path, options, generated)).toJson().toStdString());
    return kExitOk;
  }
  // The candidate's index counts from 0, so 1 is added for the reader: index 0 of 8 prints as
  // "candidate 1 of 8".
  PrintOutput(path + ": a generated map of " + std::to_string(options.width) + " x " +
              std::to_string(options.height) + " squares for " + std::to_string(options.players) +
              " players, " + std::string(MirrorModeKey(options.mode)) + "\n" + "seed " +
              std::to_string(options.seed) + " (--seed " + std::to_string(options.seed) +
              " makes it again)\n" + "candidate " + std::to_string(generated.candidate + 1) +
              " of " + std::to_string(options.candidates) + " chosen (" +
              std::to_string(generated.usable) + " usable), score " +
              std::to_string(generated.score) + "\n" + FiguresText(generated));
  return kExitOk;
}

}  // namespace tesk::mapcli
