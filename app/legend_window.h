#pragma once
// View > Legend: a small window, beside the editor, that says what the
// colours of the walk map, the altitude map and the reachability overlay
// mean.

namespace tesk {

void ShowLegend();

}  // namespace tesk
