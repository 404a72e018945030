#pragma once
// What follows a map that replaced the last one in the editor.

namespace tesk {

// After a map has replaced the last one (New Map, Open, a restored map,
// whichever way their dialog ended): the selection and a floating copy are
// dropped, the mini-map is repainted whole, the bars take the map size, the
// Options dialog and the mode's status part the new state.
void ShowReplacedMap();

}  // namespace tesk
