/*
 * Turns the outcome of a merge into text for a reader or a JSON object for a program; printing is
 * left to the caller. Both forms go through the conflicts in the order given and take the names of
 * places from one function, so the two agree. They report written and taken as they find them, so
 * the saving has to be over before either is called.
 */
#include "tools/mapcli/merge_report.h"

#include <QJsonArray>

#include "tools/mapcli/map_info.h"

namespace tesk::mapcli {
namespace {

// Reads the text as UTF-8: other bytes in a path become replacement characters in the JSON, while
// MergeText keeps them as they are.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

const char* PlaceName(ConflictPlace::What what) {
  switch (what) {
    case ConflictPlace::What::kCell:
      return "cell";
    case ConflictPlace::What::kSquare:
      return "square";
    case ConflictPlace::What::kDoad:
      return "doad";
    case ConflictPlace::What::kResourceField:
      return "resource-field";
    case ConflictPlace::What::kStart:
      return "start";
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // when a new one is not handled.
  return "";
}

// Places on the grid are given as column and row; the others go through the position helpers of
// map_info.
bool OnGrid(const ConflictPlace& place) {
  return place.what == ConflictPlace::What::kCell || place.what == ConflictPlace::What::kSquare;
}

// A cell at x 5, y 7 reads "cell (5, 7)"; a doad reads "doad at " and then its position.
std::string PlaceText(const ConflictPlace& place) {
  if (OnGrid(place)) {
    return std::string(PlaceName(place.what)) + " (" + std::to_string(place.x) + ", " +
           std::to_string(place.y) + ")";
  }
  return std::string(PlaceName(place.what)) + " at " + PositionText(place.x, place.y);
}

QJsonObject PlaceJson(const ConflictPlace& place) {
  QJsonObject json = OnGrid(place) ? QJsonObject{{"column", place.x}, {"row", place.y}}
                                   : PositionJson(place.x, place.y);
  json["kind"] = PlaceName(place.what);
  if (place.what == ConflictPlace::What::kDoad)
    json["doadKind"] = static_cast<qint64>(place.doadKind);
  return json;
}

std::string KindText(const MergeConflict& conflict) {
  std::string text(ConflictKindName(conflict.kind));
  return conflict.rule.empty() ? text : text + " " + conflict.rule;
}

}  // namespace

std::string MergeText(const MergedSets& sets, const std::vector<MergeConflict>& conflicts) {
  std::string text =
      "BASE: " + sets.base + "\nOURS: " + sets.ours + "\nTHEIRS: " + sets.theirs + "\n";
  if (conflicts.empty()) {
    text += "no conflicts\n";
  } else {
    text += "conflicts: " + std::to_string(conflicts.size()) +
            (sets.taken ? std::string(", each taken from ") + SideName(*sets.taken) : "") + "\n";
  }
  for (const MergeConflict& conflict : conflicts) {
    text += "  " + KindText(conflict) + ": " + conflict.message + "\n";
    // A conflict without places ends after its message, with no empty "at" line.
    if (conflict.places.empty()) continue;
    text += "    at";
    for (size_t i = 0; i < conflict.places.size(); ++i) {
      // Two cells give "    at cell (5, 7), cell (6, 7)".
      text += (i == 0 ? " " : ", ") + PlaceText(conflict.places[i]);
    }
    text += "\n";
  }
  if (sets.written) {
    text += "merged: " + sets.out + "\n";
  } else {
    text += "not written: " + sets.out + " (--ours or --theirs takes a side in each conflict)\n";
  }
  return text;
}

QJsonObject MergeJson(const MergedSets& sets, const std::vector<MergeConflict>& conflicts) {
  QJsonArray list;
  for (const MergeConflict& conflict : conflicts) {
    QJsonArray places;
    for (const ConflictPlace& place : conflict.places) places.append(PlaceJson(place));
    QJsonObject entry{{"kind", Q(std::string(ConflictKindName(conflict.kind)))},
                      {"message", Q(conflict.message)},
                      {"places", places}};
    // The key is left out when there is no rule, unlike "taken" below, which is always there and
    // null when no side was taken.
    if (!conflict.rule.empty()) entry["rule"] = Q(conflict.rule);
    list.append(entry);
  }
  // QJsonObject keeps its keys sorted, so the order written here is not the order printed.
  return {{"base", Q(sets.base)},
          {"ours", Q(sets.ours)},
          {"theirs", Q(sets.theirs)},
          {"out", Q(sets.out)},
          {"written", sets.written},
          {"taken", sets.taken ? QJsonValue(SideName(*sets.taken)) : QJsonValue()},
          {"conflicts", list}};
}

}  // namespace tesk::mapcli
