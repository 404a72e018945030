#pragma once
// The map words as tesk-map prints them, field by field; the whole word too
// when bits outside the named fields are set, so that no change goes unseen.

#include <QJsonObject>
#include <string>

#include "core/words.h"

namespace tesk::mapcli {

// "corners 15, altitude 64, lower tile set 0, upper tile set 1"
std::string CellWordText(MapCell cell);
// "slot 78, altitude 64, walkable"
std::string TileWordText(TileWord tile);

QJsonObject CellWordJson(MapCell cell);
QJsonObject TileWordJson(TileWord tile);

}  // namespace tesk::mapcli
