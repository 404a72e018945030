#pragma once
// Map > Regenerate Outside Selection: the selection is kept and its mirror
// images under the symmetry are written over whatever lay there (the
// selection wins where the two meet); the rest of the map is generated
// anew to match, with the options the Generate Map dialog keeps (players,
// symmetry, densities, candidates) at the map's size and a new seed, and
// chosen by the same fairness scoring. One step of the edit history; the
// selection stays, so another run tries another seed. The status bar says
// the candidate and its relative spreads, or why nothing was made.

namespace tesk {

void RegenerateOutsideSelection();

}  // namespace tesk
