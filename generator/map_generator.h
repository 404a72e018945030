#pragma once
// The map generator: K candidates from seeds derived from the given one,
// made on all cores, each scored by its fairness; the fairest usable one is
// kept (the lower candidate on a tie). The result depends on the options
// and the seed only, not on the number of cores or the order the threads
// finish in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/map_analysis.h"
#include "core/map_data.h"
#include "generator/generator_options.h"
#include "generator/kept_region.h"

namespace tesk {

struct GeneratedMap {
  std::unique_ptr<MapData> map;          // the chosen candidate; null when none was usable
  uint32_t candidate = 0;                // its index, 0 to K - 1
  uint32_t usable = 0;                   // how many of the K were usable
  uint64_t score = 0;                    // its score (candidate_score.h)
  std::string failure;                   // when none was: the first candidate's reason
  std::vector<FairnessFigure> fairness;  // the chosen map's figures
};

// Makes the map; the options must pass OptionsRefusal. threads 0 takes the
// machine's cores. With a kept region (KeepSelection over a map of the
// options' size) every candidate holds it, and its images, unchanged.
GeneratedMap GenerateMap(const GeneratorOptions& options, uint32_t threads = 0,
                         const KeptRegion* kept = nullptr);

// A seed for a run that names none, from the system's random device.
uint64_t FreshSeed();

}  // namespace tesk
