#pragma once
// The start analysis of the opened map as tesk-map analyze prints it: as
// lines of text and as one JSON object.

#include <QJsonObject>
#include <string>

#include "analysis/map_analysis.h"

namespace tesk::mapcli {

std::string AnalysisText(const std::string& mapPath, const MapAnalysis& analysis);
QJsonObject AnalysisJson(const std::string& mapPath, const MapAnalysis& analysis);

// A distance in squares with one decimal: "37.4".
std::string SquaresText(uint32_t cost);

}  // namespace tesk::mapcli
