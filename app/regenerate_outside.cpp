/*
 * Replaces the document's map with a generated one that keeps the selected block. The selection
 * becomes a mask of iso cells, KeepSelection makes the kept region from it, and GenerateMap builds
 * around that. Each refusal returns with a notice before the document is touched.
 */
#include "app/regenerate_outside.h"

#include <string>
#include <vector>

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/generate_map_dialog.h"
#include "app/region_editing.h"
#include "generator/kept_region.h"
#include "generator/map_generator.h"

namespace tesk {
namespace {

// Per iso cell (row * kIsoStride + column): 1 on the block's cells.
std::vector<uint8_t> BlockCells(const CellBlock& block) {
  std::vector<uint8_t> cells(static_cast<size_t>(kIsoCapacity), 0);
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      // Tested before the index is formed: column -1 of row 5 would otherwise mark the last cell
      // of row 4. Rows past the end are caught by the index test.
      if (cell.column < 0 || cell.row < 0 || cell.column >= kIsoStride) continue;
      const auto index = static_cast<size_t>(cell.row * kIsoStride + cell.column);
      if (index < cells.size()) cells[index] = 1;
    }
  }
  return cells;
}

// Candidates count from 0 but are shown from 1, so candidate 2 of 8 reads "candidate 3 of 8".
std::string Summary(const GeneratedMap& generated, const GeneratorOptions& options) {
  std::string text = "Regenerated with seed " + std::to_string(options.seed) + ", candidate " +
                     std::to_string(generated.candidate + 1) + " of " +
                     std::to_string(options.candidates);
  for (const std::string& line : FairnessLines(generated)) text += "; " + line;
  return text;
}

}  // namespace

void RegenerateOutsideSelection() {
  const CellBlock& block = SelectedBlock();
  if (block.Empty()) {
    ShowRegionNotice("Regenerate Outside Selection: select the region to keep first");
    return;
  }
  GeneratorOptions options = RememberedGeneratorOptions();
  // Set on the local copy before OptionsRefusal, so the check sees the size and seed really used.
  options.width = DocumentMap.settings.MapWidth;
  options.height = DocumentMap.settings.MapHeight;
  options.seed = FreshSeed();
  if (const std::string refusal = OptionsRefusal(options); !refusal.empty()) {
    ShowRegionNotice("Not regenerated: " + refusal);
    return;
  }
  const KeptRegion kept = KeepSelection(DocumentMap, BlockCells(block), options.mode);
  const GeneratedMap generated = GenerateMap(options, 0, &kept);
  if (generated.map == nullptr) {
    ShowRegionNotice("Not regenerated: " + generated.failure);
    return;
  }
  {
    // The scope opens before the map is overwritten and closes before it is shown.
    const EditStepScope step(EditStepKind::kGenerateMap);
    DocumentMap = *generated.map;
  }
  ShowRestoredMap();
  ShowRegionNotice(Summary(generated, options));
}

}  // namespace tesk
