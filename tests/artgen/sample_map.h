#pragma once
// The sample map the artwork is judged by, built with the editor's own hill
// edits, composition and object lists (its own file: the terrain editing and
// display headers cannot yet be included together).

namespace tesk {

// Flat ground, a single hill, two hills joined side by side, two joined one
// above the other, a plateau of five cells, two ramps, trees and resource
// fields, in the top-left 25 x 19 squares. Fails the running test if a hill
// cannot be raised.
void BuildSampleMap();

}  // namespace tesk
