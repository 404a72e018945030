/*
 * Turns a typed mode name into a MirrorMode, and renders a list of symmetry breaks already found
 * as text or JSON, keeping its order.
 */
#include "tools/mapcli/symmetry_report.h"

#include <QJsonArray>
#include <QString>

namespace tesk::mapcli {

std::optional<MirrorMode> MirrorModeNamed(const std::string& name) {
  // Starts at 1 so that entry 0, None, never matches and falls through to nullopt.
  for (uint32_t mode = 1; mode < kMirrorModeCount; ++mode) {
    if (QString::fromStdString(name).compare(kMirrorModeNames[mode], Qt::CaseInsensitive) == 0) {
      return static_cast<MirrorMode>(mode);
    }
  }
  return std::nullopt;
}

std::string SymmetryText(MirrorMode mode, const std::vector<SymmetryBreak>& breaks) {
  // The mode indexes the name table unchecked, so it must be below kMirrorModeCount. Zero breaks
  // still give a "0 breaks" line.
  std::string text = std::string("symmetry under ") + kMirrorModeNames[static_cast<size_t>(mode)] +
                     ": " + std::to_string(breaks.size()) +
                     (breaks.size() == 1 ? " break\n" : " breaks\n");
  for (const SymmetryBreak& found : breaks) text += "  " + found.what + "\n";
  return text;
}

QJsonObject SymmetryJson(MirrorMode mode, const std::vector<SymmetryBreak>& breaks) {
  QJsonArray list;
  for (const SymmetryBreak& found : breaks) {
    list.append(QJsonObject{{"part", SymmetryPartName(found.part)},
                            {"column", found.column},
                            {"row", found.row},
                            {"what", QString::fromStdString(found.what)}});
  }
  // The cast picks one QJsonValue constructor; a bare size_t would be ambiguous.
  return {{"mode", kMirrorModeNames[static_cast<size_t>(mode)]},
          {"count", static_cast<qint64>(breaks.size())},
          {"breaks", list}};
}

}  // namespace tesk::mapcli
