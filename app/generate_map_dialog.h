#pragma once
// The Generate Map dialog (4000): the generator's options (players, size,
// symmetry, the densities of hills, resources and trees, the candidates and
// the seed), a preview of the chosen candidate with its fairness figures,
// New Seed, Preview, and Generate, which opens the map as an untitled one
// with unsaved changes, one step of the edit history. Symmetries that do not
// fit the players and the size are grey, and a note says why. The options
// but the seed are kept between runs; the seed is a new one each time.

#include <string>
#include <vector>

#include "generator/map_generator.h"
#include "platform/window.h"

namespace tesk {

// The setting the options are kept under ("players=4", "width=128", ...).
inline constexpr const char* kGenerateMapSetting = "generateMap";

// The options kept from the last map generated (the seed 0); defaults for
// what is missing or out of range.
GeneratorOptions RememberedGeneratorOptions();

// The figures' relative spreads across the players, a line each
// ("<figure>: 1.25 %"), in the order of the figures.
std::vector<std::string> FairnessLines(const GeneratedMap& generated);

// Ends with 1 when a map was generated and opened, 0 otherwise.
intptr_t GenerateMapDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                               intptr_t lParam);

}  // namespace tesk
