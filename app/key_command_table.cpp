/*
 * Holds the user-facing list of key and mouse commands as constant text and hands it out through
 * one accessor. The rows take no part in handling input: HandleKeyDown and the window procedure
 * decide what a key does, so a command changed there needs its row changed here by hand.
 * ShowKeyboardHelp walks the rows in the order written, which is therefore the order the user
 * reads.
 */
#include "app/key_command_table.h"

namespace tesk {
namespace {

// Each row gives the input, the modes and the action, in the field order of KeyCommandHelp, and
// std::to_array takes the count from the rows. "all but Players" fits the general keys because
// HandleKeyDown calls RunGeneralKey only outside Players mode. Some texts shorten the rule: Page
// Up without Shift first clears the lowest bit of the altitude and then adds 2, so 4 and 5 both
// become 6, while with Shift 5 becomes 6 and 6 becomes 7.
constexpr auto kKeyCommands = std::to_array<KeyCommandHelp>({
    {"Space / Shift+Space", "all",
     "next mode (Players goes back to Select) / previous mode (Select goes to Players)"},
    {"8 held / 7 held", "all but Players",
     "raise / lower the terrain under the brush around the mouse, along every position the mouse "
     "is reported at while held"},
    {"[ / ]", "all but Players", "brush one size smaller / larger (1 to 4)"},
    {"Page Up / Page Down", "all but Players", "current altitude up / down by 2 (with Shift by 1)"},
    {"9", "all but Players", "switch the tile set of new levels (brown mud, yellow sulphur)"},
    {"left click or drag with Q W E R T Y U I O held", "all",
     "paint the squares under the mouse, along the whole drag (Q: the picked tile, W: blocked, E: "
     "road, R: dirt path, T: gravel, Y: grass, U: sand, I: cracked ground, all walkable, tiles 2 "
     "to 7; O: tile 8, the first rock tile)"},
    {"Ctrl + left drag with a letter held", "all",
     "fill the rectangle of squares between the press and the release"},
    {"Shift + left click", "all", "pick the square's tile for Q (a drag paints nothing further)"},
    {"right click", "Doads, Resource, Players",
     "place a doad, a resource field (2500), the current player's start"},
    {"Shift + right click", "Doads",
     "under Top-Bottom, Both or Point, place a ramp alone (its images would face north)"},
    {"1 to 4", "Doads", "Tree 1, Tree 2, Ramp South East, Ramp South West"},
    {"1 to 8, Escape", "Players", "choose the player; back to Select"},
    {"Backspace", "Doads, Resource", "remove the last placed doad or resource field"},
    {"Ctrl+Z / Ctrl+Y, Ctrl+Shift+Z", "all", "undo / redo the last step (the Edit menu)"},
    {"left drag (no letter, no Shift) / left click", "Select / all",
     "select a region / clear it, or place a floating paste"},
    {"left click on an object / Shift + left click on one", "Select",
     "select the doad, resource field or start / add or remove it"},
    {"left drag from a selected object", "Select",
     "move the selected objects (and their mirror images) through the placement rules"},
    {"Delete, Escape (objects selected)", "Select",
     "remove the selected objects (and their images) and nothing else; clear the selection"},
    {"Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V, Delete", "all",
     "select the whole map, copy, cut, paste, delete the selection"},
    {"H / V", "while a paste floats", "flip it left-right / top-bottom"},
    {"Escape", "all but Players", "drop a floating paste, else clear the selection"},
    {"Home / End / G", "all but Players", "walk map / altitude map / grid on or off"},
    {"Insert", "all but Players", "diagnostic text on or off"},
    {"X", "all but Players", "restart the frame time average of the diagnostic text"},
    {"arrow keys", "all", "scroll the view by one square (with Shift by a view)"},
    {"mouse wheel", "all",
     "scroll the view up or down (with Shift, or turned sideways, left or right)"},
    {"middle button drag", "all", "move the view with the mouse"},
    {"scroll bars, left click in the mini-map", "all", "scroll the view"},
    {"Ctrl+= / Ctrl+- / Ctrl+0", "all",
     "zoom in / zoom out / actual size: 1:1, 1:2, 1:4 (the View menu)"},
    {"Ctrl + mouse wheel", "all",
     "zoom in (turned away from you) or out (towards you), keeping the point under the pointer"},
    {"Ctrl+N / Ctrl+G / Ctrl+O", "all", "New Map / Generate Map / Open Existing Map"},
    {"Ctrl+Shift+G", "all",
     "Regenerate Outside Selection: keep the selection and its mirror images, generate the rest"},
    {"Ctrl+S / Ctrl+Shift+S", "all", "Save Map / Save Map As"},
    {"Ctrl+Q", "all", "Exit"},
});

}  // namespace

// The span refers to the constant array itself, not to a copy. The array has static storage, so
// callers may keep the span, and the text pointers in its rows, for as long as the program runs.
std::span<const KeyCommandHelp> KeyCommandTable() {
  return kKeyCommands;
}

}  // namespace tesk
