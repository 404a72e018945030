#pragma once
// The benchmarks' scratch folders: each one made fresh with mkdtemp, so two
// runs of the benchmarks on one machine never share a file, and removed when
// the program ends.

#include <filesystem>
#include <string_view>

namespace tesk::bench {

// The folder of the benchmark `name`, made on the first call for that name
// (under the system's temporary folder, as tesk_bench_<name>_XXXXXX) and the
// same for every later call in this run. Throws when it cannot be made.
const std::filesystem::path& BenchFolder(std::string_view name);

}  // namespace tesk::bench
