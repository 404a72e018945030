#pragma once
// The two ground textures of the tile sets and the rock of the faces. All are
// functions of the screen position with the period of the iso cell lattice,
// so every tile cut from any picture joins its neighbours in a composed map.

#include "tools/artgen/colour.h"

namespace artgen {

enum class Soil { BrownMud, YellowSulphur };

// Ground of the given soil at screen pixel (x, y).
Rgb SoilColour(Soil soil, double x, double y);
// Rock of the faces at screen pixel (x, y); `height` (0 ground .. 1 raised)
// picks the layer of the strata.
Rgb RockColour(double x, double y, double height);

}  // namespace artgen
