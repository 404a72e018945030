#pragma once
// Where the editor's artwork lies. Its fixed paths ("..\BITMAPS\...") are
// written relative to a folder one level below the asset root: in the build
// tree that is the programs' bin/ beside BITMAPS/, tile/ and sprites_565/.
// The programs find the root from their own location, so they run from any
// working folder; until one is set the fixed paths are taken from the
// working folder (tests and benchmarks run in the build tree's bin/).

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// The asset root the fixed paths resolve against; empty: the working
// folder's parent, as the paths are written.
void SetArtworkRoot(std::string root);
const std::string& ArtworkRoot();

// The folders a program at programFolder looks in for its artwork, in this
// order: the build tree (programFolder/..) and an install prefix
// (programFolder/../share/tesk-mapedit, the program in <prefix>/bin).
std::vector<std::string> ArtworkRootCandidates(std::string_view programFolder);

// The first candidate beside the running program that holds a BITMAPS
// folder; empty when none does (searched says where it looked).
std::string FindArtworkRootOfProgram(std::vector<std::string>& searched);

}  // namespace tesk
