/*
 * Shows a fixed table of overlay colours and their meanings in a table window that is given the
 * main window's handle.
 */
#include "app/legend_window.h"

#include <array>
#include <string_view>

#include "app/shell_state.h"
#include "platform/table_window.h"

namespace tesk {
namespace {

constexpr std::array<std::string_view, 3> kLegendHeaders = {"Overlay", "Colour", "Means"};
// A flat list read three cells at a time in the order of kLegendHeaders: 18 cells make 6 rows. A
// cell added or dropped alone would shift every later one into the wrong column.
constexpr auto kLegendCells = std::to_array<std::string_view>({
    "Walk map (Home)",
    "green square",
    "a unit can walk on the square",
    "Walk map (Home)",
    "red square",
    "the square is blocked",
    "Altitude map (End)",
    "red square",
    "the square's tile altitude is the current altitude",
    "Reachability",
    "the player's colour, deep on light ground, pale on dark ground",
    "a unit walking from the current player's start reaches the square",
    "Reachability",
    "white dots",
    "the shortest path from that start to each other start",
    "Reachability",
    "red outline",
    "a chokepoint: the narrowest passage on such a path, 8 squares across or fewer",
});

}  // namespace

void ShowLegend() {
  ShowTableWindow(Shell.MainWindow, {"Legend", kLegendHeaders, kLegendCells});
}

}  // namespace tesk
