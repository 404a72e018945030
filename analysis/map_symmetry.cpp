/*
 * Compares a map with its own mirror images and lists what does not match. FindSymmetryBreaks gets
 * the images of the mirror mode and passes them to the finders, which append to one shared list:
 * cells first, then doads, resource fields and starts, and last either walk flags or walking
 * distances, depending on the mode. The finders that take several images stop at the first one
 * that fails, so an item is reported once per kind of break even if more of its images are wrong.
 * The map itself is only read.
 */
#include "analysis/map_symmetry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "analysis/map_analysis.h"
#include "terrain/geometry.h"
#include "terrain/mirror_placement.h"

namespace tesk {
namespace {

// A share of the larger of the two values, as Differ applies it.
constexpr double kReachTolerance = 0.02;

std::string Place(int32_t column, int32_t row) {
  return std::to_string(column) + "," + std::to_string(row);
}

std::string ImageName(MirrorImage image) {
  return std::string(MirrorImageName(image)) + " image";
}

void FindCellBreaks(const MapData& map, const MapMirror& mirror,
                    std::span<const MirrorImage> images, std::vector<SymmetryBreak>& breaks) {
  // Signed, because an image's column or row may be negative and is compared with these below.
  const auto columns = static_cast<int32_t>(map.settings.IsoColumns);
  const auto rows = static_cast<int32_t>(map.settings.IsoRows);
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      const MapCell cell = ReadCell(map, column, row);
      for (const MirrorImage image : images) {
        // Cells whose image lies outside the grid (beyond the map) have none
        // to compare with.
        const std::optional<IsoCellRef> to = MirrorCell({column, row}, image, mirror.extent);
        // Three cases are told apart here. An image outside the grid is passed over, an image cell
        // with the expected word is fine, and a cell for which MirrorCell gives nothing falls
        // through both tests and is reported with "(no cell)".
        if (to && (to->column < 0 || to->row < 0 || to->column >= columns || to->row >= rows)) {
          continue;
        }
        // The image cell is not compared with the cell as it stands but with the word
        // MirrorCellWord makes of it for this image.
        if (to && ReadCell(map, to->column, to->row) == MirrorCellWord(cell, image)) continue;
        // A break is placed by square, so the cell's pixel position is divided by 32: pixel 96 is
        // square 3.
        const PixelPoint box = IsoCellToMap(column, row);
        breaks.push_back({SymmetryPart::kCell, box.x / 32, box.y / 32,
                          "cell " + Place(column, row) + " differs from its " + ImageName(image) +
                              (to ? " " + Place(to->column, to->row) : " (no cell)")});
        break;
      }
    }
  }
}

bool HasDoad(const MapData& map, const DoadPlacement& doad) {
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& record = map.doads.records[static_cast<size_t>(i)];
    // The position must be exactly the corner of the anchor square: for anchor column 7 only x =
    // 224 matches, and a doad at 225 does not count.
    if (record.kind == doad.kind && record.x == 32 * doad.anchor.column &&
        record.y == 32 * doad.anchor.row) {
      return true;
    }
  }
  return false;
}

void FindObjectBreaks(const MapData& map, const MapMirror& mirror,
                      std::span<const MirrorImage> images, std::vector<SymmetryBreak>& breaks) {
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    // Division drops any offset within the square, so the wanted image is worked out from the
    // whole square.
    const SquarePlace anchor{doad.x / 32, doad.y / 32};
    for (const MirrorImage image : images) {
      const std::optional<DoadPlacement> wanted =
          DoadImagePlacement(doad.kind, anchor, image, mirror.extent);
      // A kind or place for which no image placement exists counts as a break, just like an image
      // that is not on the map.
      if (wanted && HasDoad(map, *wanted)) continue;
      breaks.push_back({SymmetryPart::kDoad, anchor.column, anchor.row,
                        "doad " + std::to_string(i) + " at " + Place(anchor.column, anchor.row) +
                            " has no " + ImageName(image)});
      break;
    }
  }
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    const SquarePlace square{field.x / 32, field.y / 32};
    for (const MirrorImage image : images) {
      const SquarePlace to = MirrorSquare(square, image, mirror.extent);
      // Searches the records in use, the field itself included, so a field whose image falls on
      // its own square can be its own partner. The match needs the exact centre of the square and
      // the same amount: square column 3 means x = 112.
      const bool found = std::any_of(map.resources.records.begin(),
                                     map.resources.records.begin() + (map.resources.LastIndex + 1),
                                     [&](const ResourceRecord& other) {
                                       return other.x == 32 * to.column + 16 &&
                                              other.y == 32 * to.row + 16 &&
                                              other.amount == field.amount;
                                     });
      if (found) continue;
      breaks.push_back({SymmetryPart::kField, square.column, square.row,
                        "resource field " + std::to_string(i) + " at " +
                            Place(square.column, square.row) + " has no " + ImageName(image)});
      break;
    }
  }
  for (uint32_t player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[player - 1];
    if (!start.IsSet()) continue;
    const SquarePlace square{start.x / 32, start.y / 32};
    // Counts from 1 because MirrorPlayer takes the image's position in the mode's full list, from
    // which FindSymmetryBreaks has cut the first entry. Hence images[index - 1] here.
    for (size_t index = 1; index <= images.size(); ++index) {
      const MirrorImage image = images[index - 1];
      const SquarePlace to = MirrorSquare(square, image, mirror.extent);
      // The start has to belong to the very player MirrorPlayer names; another player's start on
      // the image square does not help. Players count from 1 and the table from 0.
      const PlayerStart& partner = map.starts.PlayerStartTable[MirrorPlayer(player, index) - 1];
      if (partner.x == 32 * to.column + 16 && partner.y == 32 * to.row + 16) continue;
      breaks.push_back({SymmetryPart::kStart, square.column, square.row,
                        "player " + std::to_string(player) + "'s start at " +
                            Place(square.column, square.row) + " has not player " +
                            std::to_string(MirrorPlayer(player, index)) + "'s at its " +
                            ImageName(image)});
      break;
    }
  }
}

void FindWalkFlagBreaks(const MapData& map, const MapMirror& mirror,
                        std::vector<SymmetryBreak>& breaks) {
  const auto width = static_cast<int32_t>(std::min<uint32_t>(mirror.extent.width, kTileSide));
  const auto height = static_cast<int32_t>(std::min<uint32_t>(mirror.extent.height, kTileSide));
  for (int32_t row = 0; row < height; ++row) {
    // The left half is enough, since a pair would otherwise be reported from both sides. With a
    // width of 64 columns 0 to 31 are visited; with an odd width such as 65 the middle column 32
    // is left out.
    for (int32_t column = 0; column < width / 2; ++column) {
      const SquarePlace to = MirrorSquare({column, row}, MirrorImage::kLeftRight, mirror.extent);
      // Only the blocked state is compared, so tiles that differ in altitude alone give no break.
      if (ReadTile(map, column, row).Blocked() == ReadTile(map, to.column, to.row).Blocked()) {
        continue;
      }
      breaks.push_back({SymmetryPart::kWalkFlag, column, row,
                        "square " + Place(column, row) + " and its Left-Right image " +
                            Place(to.column, to.row) + " differ in their walk flags"});
    }
  }
}

bool Differ(double a, double b) {
  const double larger = std::max(a, b);
  // Measured against the larger value, so the order of the arguments does not matter: 100 and 99
  // count as equal, 100 and 97 differ. Two zeros are equal.
  return larger > 0 && std::abs(a - b) > kReachTolerance * larger;
}

const StartReach* ReachOf(const MapAnalysis& analysis, int player) {
  for (const StartReach& reach : analysis.starts) {
    if (reach.player == player) return &reach;
  }
  return nullptr;
}

uint32_t RouteCost(const StartReach& reach, int to) {
  for (const StartRoute& route : reach.routes) {
    if (route.player == to) return route.cost;
  }
  // A missing route reads the same as one that cannot be walked, so the caller has a single case
  // to handle.
  return kUnreached;
}

void FindReachBreaks(const MapData& map, std::span<const MirrorImage> images,
                     std::vector<SymmetryBreak>& breaks) {
  MapAnalysis analysis;
  // One analysis serves all players and images, as the loops below only look things up in it.
  AnalyzeMap(map, analysis);
  for (const StartReach& reach : analysis.starts) {
    for (size_t index = 1; index <= images.size(); ++index) {
      const int partner =
          static_cast<int>(MirrorPlayer(static_cast<uint32_t>(reach.player), index));
      const StartReach* other = ReachOf(analysis, partner);
      if (other == nullptr) continue;  // told as a start without its image
      bool differs = Differ(reach.reachableSquares, other->reachableSquares);
      for (const StartRoute& route : reach.routes) {
        // Both ends of the route are mirrored. If an image takes player 1 to 2 and player 3 to 4,
        // the route from 1 to 3 is compared with the one from 2 to 4.
        const int to = static_cast<int>(MirrorPlayer(static_cast<uint32_t>(route.player), index));
        const uint32_t cost = RouteCost(*other, to);
        // A route walkable on one side only is a difference, and two unwalkable ones agree. The
        // costs are compared only when both are real: if just one were kUnreached, the first test
        // would have settled it.
        differs = differs || (route.cost == kUnreached) != (cost == kUnreached) ||
                  (route.cost != kUnreached && Differ(route.cost, cost));
      }
      if (!differs) continue;
      // Takes the square index apart again; it is row * kTileStride + column, so the divisor is
      // the stride and not the side.
      const int32_t column = static_cast<int32_t>(reach.square % kTileStride);
      const int32_t row = static_cast<int32_t>(reach.square / kTileStride);
      breaks.push_back({SymmetryPart::kReach, column, row,
                        "player " + std::to_string(reach.player) +
                            "'s reach or walking distances "
                            "differ by more than 2 % from player " +
                            std::to_string(partner) + "'s, at its " +
                            ImageName(images[index - 1])});
      break;
    }
  }
}

}  // namespace

std::vector<SymmetryBreak> FindSymmetryBreaks(const MapData& map, const MapMirror& mirror) {
  std::vector<SymmetryBreak> breaks;
  // Drops the first entry of the mode's list, which must therefore hold at least one. A mode with
  // nothing after it has no images to compare and gives no breaks.
  const std::span<const MirrorImage> images = MirrorImagesOf(mirror.mode).subspan(1);
  if (images.empty()) return breaks;
  FindCellBreaks(map, mirror, images, breaks);
  FindObjectBreaks(map, mirror, images, breaks);
  // The full map analysis runs only for the other modes; under Left-Right no kReach break can
  // appear, and under the others no kWalkFlag break.
  if (mirror.mode == MirrorMode::kLeftRight) {
    FindWalkFlagBreaks(map, mirror, breaks);
  } else {
    FindReachBreaks(map, images, breaks);
  }
  return breaks;
}

const char* SymmetryPartName(SymmetryPart part) {
  switch (part) {
    case SymmetryPart::kCell:
      return "cell";
    case SymmetryPart::kDoad:
      return "doad";
    case SymmetryPart::kField:
      return "field";
    case SymmetryPart::kStart:
      return "start";
    case SymmetryPart::kWalkFlag:
      return "walk flag";
    case SymmetryPart::kReach:
      return "reach";
  }
  // Reached only by a value outside the enum.
  return "";
}

}  // namespace tesk
