#pragma once
// The Edit and File menu items of the region commands are grey when they
// could not act: Cut, Copy, Delete and Export Selection without a
// selection, the two flips without a floating copy, Paste without a region
// on the clipboard (put there by this editor or another one).

namespace tesk {

// Shows the items for the selection and the floating copy as they are; only
// the items whose state changed are touched.
// Delete also acts on selected objects.
void ShowRegionMenuState(bool selected, bool objectsSelected, bool floating);
// Follows the clipboard from now on: Paste turns grey or active as a region
// comes or goes, also between frames.
void WatchClipboardForPaste();

}  // namespace tesk
