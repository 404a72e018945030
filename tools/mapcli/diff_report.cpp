/*
 * Turns a finished MapDiff into the two reports of tesk-map diff, one of text lines and one JSON
 * object. Neither compares anything: both walk the same change lists in the same order, and the
 * small helpers above them word a size, a start or a field. The text leaves out sections without
 * changes, while the JSON keeps its keys and gives empty arrays. The sizes in the diff have to be
 * those of A and B before either is called, also when the content was compared at a move.
 */
#include "tools/mapcli/diff_report.h"

#include <QJsonArray>

#include "analysis/map_names.h"
#include "tools/mapcli/map_info.h"
#include "tools/mapcli/word_text.h"

namespace tesk::mapcli {
namespace {

// The parameter is wide enough for 32-bit values of either sign, so an unsigned 4294967295 prints
// as that and not as -1.
std::string N(int64_t n) {
  return std::to_string(n);
}

// Qt reads the text as UTF-8. Bytes of a path that are not valid UTF-8 come out as replacement
// characters in the JSON, while the text report keeps them as they are.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Old size first, then the new one, with the unit once at the end: "64 x 64 -> 96 x 96 squares".
std::string SizeText(const SizeChange& size, const char* unit) {
  return N(size.width) + " x " + N(size.height) + " -> " + N(size.newWidth) + " x " +
         N(size.newHeight) + " " + unit;
}

// The caller names the two keys, since squares are given as width and height but iso cells as
// columns and rows. The casts settle which number constructor of QJsonValue is used.
QJsonObject SizeJson(const SizeChange& size, const char* across, const char* down) {
  return {{"a", QJsonObject{{across, static_cast<qint64>(size.width)},
                            {down, static_cast<qint64>(size.height)}}},
          {"b", QJsonObject{{across, static_cast<qint64>(size.newWidth)},
                            {down, static_cast<qint64>(size.newHeight)}}},
          {"changed", size.Changed()}};
}

// These words are values in the JSON that scripts may compare with. The return after the switch is
// reached only by a value that is none of the three enumerators.
const char* ChangeName(ListChange change) {
  switch (change) {
    case ListChange::kRemoved:
      return "removed";
    case ListChange::kAdded:
      return "added";
    case ListChange::kChanged:
      return "changed";
  }
  return "";
}

const char* ChangeMark(ListChange change) {
  switch (change) {
    case ListChange::kRemoved:
      return "-";
    case ListChange::kAdded:
      return "+";
    case ListChange::kChanged:
      return "~";
  }
  return "";
}

// The enumerator's number is the index, so kRemoved, kAdded and kChanged have to be 0, 1 and 2 in
// that order, and a fourth kind would need a longer array. Two removed and one added give "2
// removed, 1 added", with ", 0 changed" after it when withChanged is true.
template <typename Change>
std::string CountsText(const std::vector<Change>& changes, bool withChanged) {
  int64_t counts[3] = {0, 0, 0};
  for (const Change& change : changes) counts[static_cast<int>(change.change)] += 1;
  return N(counts[0]) + " removed, " + N(counts[1]) + " added" +
         (withChanged ? ", " + N(counts[2]) + " changed" : "");
}

// The amount is shown without a start position too, so a change of the amount alone is still
// visible.
std::string StartText(const PlayerStart& start) {
  return (start.IsSet() ? "start at " + PositionText(start.x, start.y) : std::string("no start")) +
         ", start amount " + N(start.startAmount);
}

// The stored coordinates are written even when there is no start; a reader has to look at "set"
// before using them.
QJsonObject StartJson(const PlayerStart& start) {
  QJsonObject json = PositionJson(start.x, start.y);
  json["set"] = start.IsSet();
  json["startAmount"] = static_cast<qint64>(start.startAmount);
  return json;
}

// A removed field is described from its old record, an added or changed one from its new record.
std::string FieldText(const FieldChange& change) {
  const ResourceRecord& field =
      change.change == ListChange::kRemoved ? change.before : change.after;
  std::string text = "field " + N(change.index) + " at " + PositionText(field.x, field.y) + ": ";
  // Only a change has amounts on both sides. A field filled up from 500 to 800 reads "amount 500
  // of 1000 -> 800 of 1000".
  if (change.change == ListChange::kChanged) {
    return text + "amount " + N(change.before.amount) + " of " + N(change.before.maxAmount) +
           " -> " + N(change.after.amount) + " of " + N(change.after.maxAmount);
  }
  return text + "amount " + N(field.amount) + " of " + N(field.maxAmount);
}

QJsonObject AmountsJson(const ResourceRecord& field) {
  return {{"amount", static_cast<qint64>(field.amount)},
          {"maxAmount", static_cast<qint64>(field.maxAmount)}};
}

}  // namespace

std::string DiffText(const DiffedSets& sets, const MapDiff& diff,
                     const std::optional<ResizeMatch>& resize) {
  std::string text = "A: " + sets.before + "\nB: " + sets.after + "\n";
  // The two paths are printed in any case, so the answer "no changes" still says which sets were
  // compared.
  if (diff.Empty()) return text + "no changes\n";
  // The resize line takes the place of both size lines. A changed iso size is then not mentioned
  // in the text, but the JSON still has it under "isoSize".
  if (resize) {
    // For a map grown evenly on all sides this gives "resize: 64 x 64 -> 96 x 96 squares, content
    // moved by (16, 16) squares; the rest at that move".
    text += "resize: " + SizeText(diff.size, "squares") + ", content moved by (" +
            N(resize->shift.column) + ", " + N(resize->shift.row) +
            ") squares; the rest at that move\n";
  } else {
    if (diff.size.Changed()) text += "size: " + SizeText(diff.size, "squares") + "\n";
    if (diff.isoSize.Changed()) text += "iso size: " + SizeText(diff.isoSize, "cells") + "\n";
  }
  if (!diff.cells.empty()) {
    text += "iso cells: " + N(static_cast<int64_t>(diff.cells.size())) + " changed\n";
    for (const CellChange& cell : diff.cells) {
      text += "  cell (" + N(cell.column) + ", " + N(cell.row) + "): " + CellWordText(cell.before) +
              " -> " + CellWordText(cell.after) + "\n";
    }
  }
  if (!diff.squares.empty()) {
    text += "squares: " + N(static_cast<int64_t>(diff.squares.size())) +
            " changed where no changed cell or doad lies (painted)\n";
    for (const SquareChange& square : diff.squares) {
      text += "  square (" + N(square.column) + ", " + N(square.row) +
              "): " + TileWordText(square.before) + " -> " + TileWordText(square.after) + "\n";
    }
  }
  if (!diff.doads.empty()) {
    // Doads get no count of changed ones, unlike the resource fields below.
    text += "doads: " + CountsText(diff.doads, false) + "\n";
    for (const DoadChange& change : diff.doads) {
      const DoadRecord& doad = change.doad;
      text += "  " + std::string(ChangeMark(change.change)) + " doad " + N(change.index) +
              ": kind " + N(doad.kind) + " (" + DoadKindName(doad.kind) + ") at " +
              PositionText(doad.x, doad.y) + "\n";
    }
  }
  if (!diff.fields.empty()) {
    text += "resource fields: " + CountsText(diff.fields, true) + "\n";
    for (const FieldChange& change : diff.fields) {
      text += "  " + std::string(ChangeMark(change.change)) + " " + FieldText(change) + "\n";
    }
  }
  if (!diff.starts.empty()) {
    text += "start positions: " + N(static_cast<int64_t>(diff.starts.size())) + " changed\n";
    for (const StartChange& start : diff.starts) {
      text += "  " + PlayerName(start.player) + ": " + StartText(start.before) + " -> " +
              StartText(start.after) + "\n";
    }
  }
  return text;
}

// Builds the arrays first and puts them together at the end. The keys of the result are there
// whether or not anything changed, except "resize", so a script need not test for them.
QJsonObject DiffJson(const DiffedSets& sets, const MapDiff& diff,
                     const std::optional<ResizeMatch>& resize) {
  QJsonArray cells;
  for (const CellChange& cell : diff.cells) {
    cells.append(QJsonObject{{"column", cell.column},
                             {"row", cell.row},
                             {"a", CellWordJson(cell.before)},
                             {"b", CellWordJson(cell.after)}});
  }
  QJsonArray squares;
  for (const SquareChange& square : diff.squares) {
    squares.append(QJsonObject{{"column", square.column},
                               {"row", square.row},
                               {"a", TileWordJson(square.before)},
                               {"b", TileWordJson(square.after)}});
  }
  QJsonArray doads;
  for (const DoadChange& change : diff.doads) {
    // Starts from the position's own keys and adds the others to the same object, so a key added
    // here must not have the name of one that PositionJson writes, or it would replace it.
    QJsonObject entry = PositionJson(change.doad.x, change.doad.y);
    entry["change"] = ChangeName(change.change);
    entry["index"] = change.index;
    entry["kind"] = static_cast<qint64>(change.doad.kind);
    entry["name"] = Q(DoadKindName(change.doad.kind));
    doads.append(entry);
  }
  QJsonArray fields;
  for (const FieldChange& change : diff.fields) {
    const bool removed = change.change == ListChange::kRemoved;
    const ResourceRecord& field = removed ? change.before : change.after;
    QJsonObject entry = PositionJson(field.x, field.y);
    entry["change"] = ChangeName(change.change);
    entry["index"] = change.index;
    // An added field has only "b", a removed one only "a", and a changed one has both. The missing
    // key tells that the field is not in that set.
    if (change.change != ListChange::kAdded) entry["a"] = AmountsJson(change.before);
    if (!removed) entry["b"] = AmountsJson(change.after);
    fields.append(entry);
  }
  QJsonArray starts;
  for (const StartChange& start : diff.starts) {
    starts.append(QJsonObject{{"player", start.player},
                              {"name", Q(PlayerName(start.player))},
                              {"a", StartJson(start.before)},
                              {"b", StartJson(start.after)}});
  }
  // QJsonObject keeps its keys sorted, so the order written here does not show in the output.
  QJsonObject result{{"a", Q(sets.before)},
                     {"b", Q(sets.after)},
                     {"same", diff.Empty()},
                     {"size", SizeJson(diff.size, "width", "height")},
                     {"isoSize", SizeJson(diff.isoSize, "columns", "rows")},
                     {"isoCells", cells},
                     {"squares", squares},
                     {"doads", doads},
                     {"resourceFields", fields},
                     {"startPositions", starts}};
  // The key is present only at a resize, and its presence is the sign that the lists below were
  // made at a move. "changed" is taken out of the reused size object because it would say nothing
  // more here.
  if (resize) {
    QJsonObject entry = SizeJson(diff.size, "width", "height");
    entry.remove("changed");
    entry["shift"] = QJsonObject{{"columns", resize->shift.column}, {"rows", resize->shift.row}};
    result["resize"] = entry;
  }
  return result;
}

}  // namespace tesk::mapcli
