/*
 * Holds one artwork root per process and derives candidates for it from the running program's own
 * path. Finding a root does not store it; only SetArtworkRoot does.
 */
#include "platform/artwork_root.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/files.h"

namespace tesk {
namespace fs = std::filesystem;

namespace {
std::string& Root() {
  static std::string root;
  return root;
}
}  // namespace

void SetArtworkRoot(std::string root) {
  Root() = std::move(root);
}

const std::string& ArtworkRoot() {
  return Root();
}

std::vector<std::string> ArtworkRootCandidates(std::string_view programFolder) {
  // For "/opt/x/bin" this is "/opt/x", giving the candidates "/opt/x" and
  // "/opt/x/share/tesk-mapedit".
  const fs::path above = fs::path(programFolder).lexically_normal().parent_path();
  return {above.string(), (above / "share" / "tesk-mapedit").string()};
}

std::string FindArtworkRootOfProgram(std::vector<std::string>& searched) {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  searched = ArtworkRootCandidates(ec ? "." : program.parent_path().string());
  for (const std::string& candidate : searched) {
    // Order matters: the first match wins.
    if (KindOfPath(candidate + "/BITMAPS") == PathKind::kFolder) return candidate;
  }
  return {};
}

}  // namespace tesk
