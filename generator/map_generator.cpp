/*
 * Makes the candidates in parallel and chooses among them on the calling thread. Workers draw
 * indices from a shared counter and each writes only to the slot of the index it drew, so no lock
 * is needed; the seed comes from the index, whichever thread draws it. The choice must wait until
 * the workers are joined, and then goes through the slots in index order.
 */
#include "generator/map_generator.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "generator/candidate.h"
#include "generator/candidate_score.h"
#include "generator/generator_random.h"

namespace tesk {
namespace {

struct Candidate {
  std::unique_ptr<MapData> map = std::make_unique<MapData>();
  std::string failure;
  uint64_t score = 0;
};

void MakeAndScore(const GeneratorOptions& options, const KeptRegion* kept, uint32_t index,
                  Candidate& candidate, MapAnalysis& analysis) {
  candidate.failure =
      MakeCandidate(options, CandidateSeed(options.seed, index), *candidate.map, kept);
  // A map that could not be made is not scored. Its score stays 0, which would look like the best,
  // so failure must be read before score.
  if (!candidate.failure.empty()) return;
  const CandidateScore score = ScoreCandidate(*candidate.map, options.mode, analysis);
  candidate.failure = score.failure;
  candidate.score = score.score;
}

}  // namespace

GeneratedMap GenerateMap(const GeneratorOptions& options, uint32_t threads,
                         const KeptRegion* kept) {
  if (kept != nullptr && !kept->Empty() &&
      (kept->map->settings.MapWidth != options.width ||
       kept->map->settings.MapHeight != options.height)) {
    GeneratedMap refused;
    refused.failure = "the kept region's map is not the size asked for";
    return refused;
  }
  std::vector<Candidate> candidates(options.candidates);
  // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = std::min(threads, options.candidates);
  std::atomic<uint32_t> next{0};
  auto work = [&] {
    // One analysis per worker, reused for each candidate it draws; a shared one would be
    // overwritten by other threads.
    MapAnalysis analysis;
    // Each worker draws one index past the end before it stops: 16 candidates on 4 threads leave
    // the counter at 20.
    for (uint32_t i = next++; i < options.candidates; i = next++) {
      MakeAndScore(options, kept, i, candidates[i], analysis);
    }
  };
  std::vector<std::thread> workers;
  // Counts from 1 because the calling thread works too.
  for (uint32_t t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();

  GeneratedMap result;
  const Candidate* best = nullptr;
  for (uint32_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (!c.failure.empty()) continue;
    result.usable += 1;
    // Strictly less, so an equal score does not displace the lower index.
    if (best == nullptr || c.score < best->score) {
      best = &c;
      result.candidate = i;
    }
  }
  if (best == nullptr) {
    result.failure = "none of the " + std::to_string(options.candidates) +
                     " candidates was fair: " + candidates.front().failure;
    return result;
  }
  result.score = best->score;
  result.map = std::move(candidates[result.candidate].map);
  // The workers' analyses are gone by now, so the winner is analysed again for its figures.
  MapAnalysis analysis;
  AnalyzeMap(*result.map, analysis);
  result.fairness = FairnessOf(analysis);
  return result;
}

uint64_t FreshSeed() {
  std::random_device device;
  // The remainder keeps the seed to at most twelve decimal digits.
  return (uint64_t{device()} << 32 | device()) % 1'000'000'000'000ull;
}

}  // namespace tesk
