#pragma once
// The open document's map: the one MapData the editor's window shows and
// edits. The records the editor's design names are bound to its parts, so
// the shell's routines that gather their inputs (the map under those names,
// the tool's choices, the mouse) read as the design describes them; every
// routine below the shell is given the map instead.

#include "core/map_data.h"

namespace tesk {

extern MapData DocumentMap;

extern MapGrids& Grids;
extern MapState& Map;
extern DoadListState& DoadList;
extern ResourceListState& ResourceList;
extern PlayerStartState& PlayerStarts;

}  // namespace tesk
