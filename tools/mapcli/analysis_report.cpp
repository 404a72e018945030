/*
 * Turns a finished map analysis into a text report or a JSON object; it computes no reach or route
 * itself and prints nothing. AnalysisText and AnalysisJson walk the same results in the same
 * order: each start with its resources and routes, then what no start reaches, then the fairness
 * figures. The analysis names players by number and fields by index, so both need the very map it
 * was made from. The text rounds and words its figures for reading, while the JSON keeps most of
 * them as plain numbers and leaves out keys that have no value.
 */
#include "tools/mapcli/analysis_report.h"

#include <QJsonArray>
#include <QString>

#include "analysis/map_names.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "tools/mapcli/map_info.h"

namespace tesk::mapcli {
namespace {

std::string N(uint64_t n) {
  return std::to_string(n);
}

// Drops the decimals only when the value is exactly whole: 12 gives "12" and 12.5 gives "12.5",
// but 12.04 gives "12.0". The value must fit in int64_t for the test's cast.
std::string NumberText(double value) {
  return QString::number(value, 'f',
                         value == static_cast<double>(static_cast<int64_t>(value)) ? 0 : 1)
      .toStdString();
}

// Players count from 1 and the table from 0. A player of 0 would wrap to a huge index, so only
// numbers of real players may be passed.
const PlayerStart& StartOf(const MapData& map, int player) {
  return map.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
}

std::string SquareText(uint32_t square) {
  return "tile (" + N(square % kTileStride) + ", " + N(square / kTileStride) + ")";
}

// The casts to qint64 here and below are needed because QJsonValue has no constructor for unsigned
// integers, and a plain uint32_t would be ambiguous.
QJsonObject SquareJson(uint32_t square) {
  return {{"column", static_cast<qint64>(square % kTileStride)},
          {"row", static_cast<qint64>(square / kTileStride)}};
}

QJsonObject TallyJson(const ResourceTally& tally) {
  return {{"fields", static_cast<qint64>(tally.fields)},
          {"amount", static_cast<qint64>(tally.amount)}};
}

std::string RouteText(const StartRoute& route) {
  std::string text = "  to " + PlayerName(route.player) + ": ";
  // The remaining figures describe a path that was found, so an unreachable start gets none of
  // them.
  if (route.cost == kUnreached) return text + "not reachable\n";
  return text + SquaresText(route.cost) + " squares, narrowest passage " + N(route.narrowest) +
         (route.narrowest == 1 ? " square" : " squares") + " at " + SquareText(route.chokepoint) +
         "\n";
}

// For an unreachable start the distance, pathSquares and narrowestPassage keys are missing rather
// than zero, so a reader has to look at reachable first.
QJsonObject RouteJson(const StartRoute& route) {
  QJsonObject json{{"player", route.player},
                   {"name", QString::fromStdString(PlayerName(route.player))},
                   {"reachable", route.cost != kUnreached}};
  if (route.cost == kUnreached) return json;
  // The distance is the walking cost turned into squares, unrounded here though the text shows one
  // decimal. The pathSquares figure is a separate count of the squares listed in the path.
  json["distance"] = CostInSquares(route.cost);
  json["pathSquares"] = static_cast<qint64>(route.path.size());
  QJsonObject passage = SquareJson(route.chokepoint);
  passage["width"] = static_cast<qint64>(route.narrowest);
  json["narrowestPassage"] = passage;
  return json;
}

std::string FieldText(const MapData& map, int32_t index) {
  const ResourceRecord& field = map.resources.records[static_cast<size_t>(index)];
  return "field " + std::to_string(index) + " at " + PositionText(field.x, field.y) + ", amount " +
         N(field.amount);
}

// The amount-weighted safety as a number of amount units, to a tenth.
double SafetyValue(uint64_t safety) {
  // The integer division cuts to whole tenths instead of rounding. With a scale of 1,000, say,
  // 12,370 / 100 gives 123 and so 12.3. The scale has to be at least 10, or the divisor would be
  // zero.
  return static_cast<double>(safety / (kSafetyScale / 10)) / 10;
}

// Formats the already cut value, so the text and the JSON show the same tenth.
std::string SafetyText(uint64_t safety) {
  return QString::number(SafetyValue(safety), 'f', 1).toStdString();
}

}  // namespace

std::string SquaresText(uint32_t cost) {
  return QString::number(CostInSquares(cost), 'f', 1).toStdString();
}

std::string AnalysisText(const MapData& map, const std::string& mapPath,
                         const MapAnalysis& analysis) {
  std::string text = "map: " + mapPath + "\n";
  if (analysis.starts.empty()) text += "start positions: none\n";
  for (const StartReach& reach : analysis.starts) {
    const PlayerStart& start = StartOf(map, reach.player);
    text += PlayerName(reach.player) + ": start at " + PositionText(start.x, start.y) +
            (reach.insideMap ? "" : ", outside the map") + "\n";
    text += "  reachable squares: " + N(reach.reachableSquares) + "\n";
    for (size_t r = 0; r < kResourceRadii.size(); ++r) {
      text += "  resource fields within " + N(kResourceRadii[r]) +
              " squares: " + N(reach.within[r].fields) + ", amount " + N(reach.within[r].amount) +
              "\n";
    }
    text += "  resource fields reachable: " + N(reach.reachableFields.fields) + ", amount " +
            N(reach.reachableFields.amount) + "\n";
    text += "  resource safety: " + SafetyText(reach.resourceSafety) + "\n";
    // Routes are listed under each start as the analysis holds them, so a pair of starts can
    // appear once from either side.
    for (const StartRoute& route : reach.routes) text += RouteText(route);
  }
  text += "resource fields no start reaches: " +
          (analysis.unreachableFields.empty() ? "none" : N(analysis.unreachableFields.size())) +
          "\n";
  for (const int32_t index : analysis.unreachableFields)
    text += "  " + FieldText(map, index) + "\n";
  text += "starts no other start reaches: ";
  if (analysis.unreachableStarts.empty()) text += "none";
  for (size_t i = 0; i < analysis.unreachableStarts.size(); ++i) {
    text += (i == 0 ? "" : ", ") + PlayerName(analysis.unreachableStarts[i]);
  }
  text += "\n";
  // With fewer than two starts there is nothing to compare, and the text ends here. The JSON has
  // no such stop and still carries its fairness object.
  if (analysis.starts.size() < 2) return text;
  text += "fairness (least to greatest across the players):\n";
  for (const FairnessFigure& figure : FairnessOf(analysis)) {
    text += "  " + std::string(figure.label) + ": ";
    // When no player has the figure, its least and greatest mean nothing and are not printed.
    if (figure.players == 0) {
      text += "no player has one\n";
      continue;
    }
    text += NumberText(figure.least) + " (" + PlayerName(figure.leastPlayer) + ") to " +
            NumberText(figure.greatest) + " (" + PlayerName(figure.greatestPlayer) + "), spread " +
            NumberText(figure.Spread()) + "\n";
  }
  text += "relative spread (greatest minus least, over the mean):\n";
  for (const FairnessFigure& figure : FairnessOf(analysis)) {
    // Figures that no player has were already named in the list above, so they are passed over in
    // silence here.
    if (figure.players > 0) {
      text += "  " + std::string(figure.label) + ": " +
              BasisPointsText(figure.RelativeSpreadBasisPoints()) + "\n";
    }
  }
  return text;
}

QJsonObject AnalysisJson(const MapData& map, const std::string& mapPath,
                         const MapAnalysis& analysis) {
  QJsonArray starts;
  for (const StartReach& reach : analysis.starts) {
    const PlayerStart& start = StartOf(map, reach.player);
    QJsonObject fields;
    for (size_t r = 0; r < kResourceRadii.size(); ++r) {
      // The radius becomes part of the key: 16 gives "within16". A change to kResourceRadii
      // therefore changes the key names that readers of the JSON rely on.
      fields[QString("within%1").arg(kResourceRadii[r])] = TallyJson(reach.within[r]);
    }
    fields["reachable"] = TallyJson(reach.reachableFields);
    QJsonArray routes;
    for (const StartRoute& route : reach.routes) routes.append(RouteJson(route));
    starts.append(QJsonObject{{"player", reach.player},
                              {"name", QString::fromStdString(PlayerName(reach.player))},
                              {"start", PositionJson(start.x, start.y)},
                              {"insideMap", reach.insideMap},
                              {"reachableSquares", static_cast<qint64>(reach.reachableSquares)},
                              {"resourceFields", fields},
                              {"resourceSafety", SafetyValue(reach.resourceSafety)},
                              {"routes", routes}});
  }
  QJsonArray unreachableFields;
  for (const int32_t index : analysis.unreachableFields) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(index)];
    // The entry starts out as the position's own object, and the index and amount are added beside
    // its keys.
    QJsonObject entry = PositionJson(field.x, field.y);
    entry["index"] = index;
    entry["amount"] = static_cast<qint64>(field.amount);
    unreachableFields.append(entry);
  }
  QJsonArray unreachableStarts;
  for (const int player : analysis.unreachableStarts) {
    unreachableStarts.append(
        QJsonObject{{"player", player}, {"name", QString::fromStdString(PlayerName(player))}});
  }
  QJsonObject fairness;
  for (const FairnessFigure& figure : FairnessOf(analysis)) {
    QJsonObject entry{{"players", static_cast<qint64>(figure.players)}};
    // A figure no player has keeps only its players key, with the value 0, which tells it apart
    // from a true spread of zero.
    if (figure.players > 0) {
      entry["least"] = figure.least;
      entry["leastPlayer"] = figure.leastPlayer;
      entry["greatest"] = figure.greatest;
      entry["greatestPlayer"] = figure.greatestPlayer;
      entry["spread"] = figure.Spread();
      // Written as the plain ratio, where the text goes through basis points.
      entry["relativeSpread"] = figure.RelativeSpread();
    }
    // The name's length is passed along with its data, so the name need not end in a zero byte.
    fairness[QString::fromUtf8(figure.name.data(), static_cast<qsizetype>(figure.name.size()))] =
        entry;
  }
  return {{"map", QString::fromStdString(mapPath)},
          {"starts", starts},
          {"unreachableResourceFields", unreachableFields},
          {"unreachableStarts", unreachableStarts},
          {"fairness", fairness}};
}

}  // namespace tesk::mapcli
