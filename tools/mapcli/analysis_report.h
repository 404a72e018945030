#pragma once
// The start analysis of a map as tesk-map analyze prints it: as lines of
// text and as one JSON object.

#include <QJsonObject>
#include <string>

#include "analysis/map_analysis.h"
#include "core/map_data.h"

namespace tesk::mapcli {

// The analysis of map, which names its starts and fields by index.
std::string AnalysisText(const MapData& map, const std::string& mapPath,
                         const MapAnalysis& analysis);
QJsonObject AnalysisJson(const MapData& map, const std::string& mapPath,
                         const MapAnalysis& analysis);

// A distance in squares with one decimal: "37.4".
std::string SquaresText(uint32_t cost);

}  // namespace tesk::mapcli
