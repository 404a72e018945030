#pragma once
// What analyze, diff and merge draw over the picture of the whole map (32 x 32
// pixels a square, as DrawWholeMap makes it).

#include <QImage>
#include <functional>
#include <string>

#include "analysis/map_analysis.h"
#include "analysis/map_diff.h"
#include "analysis/map_merge.h"
#include "core/map_data.h"

namespace tesk::mapcli {

// Each square tinted in the colour of the player whose start reaches it
// soonest (squares no start reaches stay as they are), the shortest path
// between each two starts that reach each other in white, and its narrowest
// place, when that is a chokepoint (kChokepointWidth), ringed in red with the
// squares across the passage there outlined.
void DrawAnalysisOverlay(QImage& picture, const MapAnalysis& analysis);

// The places of the changes outlined: iso cells in yellow, squares in
// magenta, doads in cyan, resource fields in orange, start blocks in the
// player's colour (old places dashed), and the old map's edge in red when
// the size changed.
void DrawDiffOutlines(QImage& picture, const MapDiff& diff);

// The places of the merge's conflicts outlined in red: iso cells, squares,
// doads, resource fields and the blocks of starts, as the diff outlines its
// changes.
void DrawConflictOutlines(QImage& picture, const std::vector<MergeConflict>& conflicts);

// The whole map with its objects, as render draws it, with drawOver's
// drawing on top, written to out as a PNG (with a progress line on a
// terminal for large maps). False, with the reason in error, when it cannot
// be drawn or written.
bool WriteMapPictureWith(const MapData& map, const std::string& out,
                         const std::function<void(QImage&)>& drawOver, std::string& error);

}  // namespace tesk::mapcli
