/*
 * Draws analysis results and map differences over a picture of a whole map and takes such a
 * picture through to a PNG. WriteMapPictureWith renders the map, hands the image to a callback and
 * then writes it, so the overlay functions only paint and never touch a file. They share one
 * geometry: square indices and object positions become pixels at 32 to a square. Rectangles go
 * through ClippedRect, which keeps far-off coordinates within int. Paint order matters, since what
 * is drawn later covers what was drawn before.
 */
#include "tools/mapcli/analysis_picture.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "core/map_data.h"
#include "objects/player_starts.h"
#include "terrain/geometry.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/map_picture.h"
#include "tools/mapcli/png_writer.h"

namespace tesk::mapcli {
namespace {

constexpr int kSquare = 32;
constexpr int64_t kPixelBound = int64_t{1} << 20;  // far past the largest picture

// Widens a 5-6-5 bit player colour to eight bits a channel by shifting. The low bits stay zero, so
// full white, 0xFFFF, becomes (248, 252, 248).
QColor ColourOf(int player, int alpha = 255) {
  const uint16_t p = PlayerColour(player);
  return QColor((p >> 11) << 3, ((p >> 5) & 0x3F) << 2, (p & 0x1F) << 3, alpha);
}

// A square's index is row * kTileStride + column. Column 3, row 2 has its centre at pixel (3 * 32
// + 16, 2 * 32 + 16) = (112, 80).
QPoint CentreOf(uint32_t square) {
  return {static_cast<int>(square % kTileStride) * kSquare + kSquare / 2,
          static_cast<int>(square / kTileStride) * kSquare + kSquare / 2};
}

void DrawRoute(QPainter& painter, const StartRoute& route) {
  QPolygon line;
  for (const uint32_t square : route.path) line << CentreOf(square);
  painter.setBrush(Qt::NoBrush);
  // The wide black line must come first: the white one, 3 pixels wide, then leaves 2 pixels of
  // black showing on either side, so the path stands out on light ground too.
  painter.setPen(QPen(QColor(0, 0, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(line);
  painter.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(line);
}

// The passage across at the narrowest place of a path outlined in red,
// ringed so that it shows at any scale.
void DrawChokepoint(QPainter& painter, const MovementModel& model, const StartRoute& route) {
  const PassageSpan span = PassageAcross(model, route.chokepoint);
  const QPoint first = CentreOf(span.first);
  const QPoint last = CentreOf(span.last);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(232, 24, 24), 4));
  // Both corners of this QRect are inclusive, hence 16 pixels back from the first centre and 15 on
  // from the last. A passage of one square gives exactly its 32 x 32 pixels. The squares are
  // covered whole only when first is the upper or left end.
  painter.drawRect(QRect(first - QPoint(kSquare / 2, kSquare / 2),
                         last + QPoint(kSquare / 2 - 1, kSquare / 2 - 1)));
  painter.setPen(QPen(QColor(232, 24, 24), 5));
  painter.drawEllipse(CentreOf(route.chokepoint), 26, 26);
}

// A rectangle of pixels clipped to a band far wider than any picture (the
// largest map is 8,192 pixels a side): objects may lie anywhere in the 32-bit
// range, and their edges are worked out in 64 bits so that none overflows.
QRect ClippedRect(int64_t left, int64_t top, int64_t width, int64_t height) {
  // The clamp works on the 64-bit value, before the cast, so the cast to int cannot lose bits.
  const auto clip = [](int64_t value) {
    return static_cast<int>(std::clamp(value, -kPixelBound, kPixelBound));
  };
  // The right and bottom corners are inclusive, hence the - 1: left 64 and width 32 give pixels 64
  // to 95. Each corner is clipped by itself, so a rectangle partly outside the band keeps its
  // inner edges in place.
  return QRect(QPoint(clip(left), clip(top)),
               QPoint(clip(left + width - 1), clip(top + height - 1)));
}

QRect SquareRect(int64_t column, int64_t row, int64_t columns = 1, int64_t rows = 1) {
  return ClippedRect(column * kSquare, row * kSquare, columns * kSquare, rows * kSquare);
}

void Outline(QPainter& painter, const QRect& rect, const QColor& colour, bool old = false) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 3, old ? Qt::DashLine : Qt::SolidLine));
  // The pen is 3 pixels wide and centred on the line, and drawRect puts the far line at left +
  // width. For pixels 0 to 31 the lines fall at 1 and 30 and cover 0 to 2 and 29 to 31, so the
  // outline stays inside its rectangle.
  painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

void OutlineCell(QPainter& painter, const CellChange& cell) {
  const PixelPoint box = IsoCellToMap(cell.column, cell.row);
  const QPolygon diamond({QPoint(box.x + 64, box.y), QPoint(box.x + 128, box.y + 32),
                          QPoint(box.x + 64, box.y + 64), QPoint(box.x, box.y + 32)});
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 224, 0), 3));
  painter.drawPolygon(diamond);
}

void OutlineDoad(QPainter& painter, const DoadChange& change) {
  const DoadRecord& doad = change.doad;
  const DoadKindInfo& kind = DoadKindTable(doad.kind);
  Outline(painter,
          ClippedRect(int64_t{doad.x} + kind.offsetX, int64_t{doad.y} + kind.offsetY,
                      kind.drawWidth, kind.drawHeight),
          QColor(0, 224, 232), change.change == ListChange::kRemoved);
}

// A removed field is outlined where it was, any other where it is now, so a field that moved shows
// only its new place. The box of 64 pixels is centred on the field's position.
void OutlineField(QPainter& painter, const FieldChange& change) {
  const bool removed = change.change == ListChange::kRemoved;
  const ResourceRecord& field = removed ? change.before : change.after;
  Outline(painter, ClippedRect(int64_t{field.x} - 32, int64_t{field.y} - 32, 64, 64),
          QColor(255, 136, 0), removed);
}

// The 5 x 5 block of squares a start stands in the middle of.
void OutlineStart(QPainter& painter, int player, const PlayerStart& start, bool old) {
  // The caller passes the places before and after a change without checking them, and either may
  // be unset.
  if (!start.IsSet()) return;
  Outline(painter, SquareRect(int64_t{start.x} / kSquare - 2, int64_t{start.y} / kSquare - 2, 5, 5),
          ColourOf(player), old);
}

}  // namespace

void DrawAnalysisOverlay(QImage& picture, const MapAnalysis& analysis) {
  // The painter ends with this function, so the picture is no longer being painted on when the
  // caller goes on to save it.
  QPainter painter(&picture);
  std::vector<uint8_t> nearest;
  NearestStarts(analysis, nearest);
  for (uint32_t square = 0; square < kSquareCount; ++square) {
    // Players count from 1, which leaves 0 to mean that no start reaches the square.
    if (nearest[square] == 0) continue;
    painter.fillRect(SquareRect(static_cast<int32_t>(square % kTileStride),
                                static_cast<int32_t>(square / kTileStride)),
                     ColourOf(nearest[square], 80));
  }
  painter.setRenderHint(QPainter::Antialiasing);
  // Each way once: from the lower player's start.
  for (const StartReach& reach : analysis.starts) {
    for (const StartRoute& route : reach.routes) {
      if (route.player > reach.player && route.cost != kUnreached) DrawRoute(painter, route);
    }
  }
  // A second pass over the same routes, so that no path drawn later can cover a red ring.
  for (const StartReach& reach : analysis.starts) {
    for (const StartRoute& route : reach.routes) {
      if (route.player > reach.player && route.cost != kUnreached &&
          route.narrowest <= kChokepointWidth) {
        DrawChokepoint(painter, analysis.model, route);
      }
    }
  }
}

void DrawDiffOutlines(QImage& picture, const MapDiff& diff) {
  QPainter painter(&picture);
  for (const CellChange& cell : diff.cells) OutlineCell(painter, cell);
  for (const SquareChange& square : diff.squares) {
    Outline(painter, SquareRect(square.column, square.row), QColor(232, 40, 232));
  }
  for (const DoadChange& doad : diff.doads) OutlineDoad(painter, doad);
  for (const FieldChange& field : diff.fields) OutlineField(painter, field);
  for (const StartChange& start : diff.starts) {
    // The dashed old block goes first, so the solid new one lies on top where both cover the same
    // squares.
    OutlineStart(painter, start.player, start.before, true);
    OutlineStart(painter, start.player, start.after, false);
  }
  if (diff.size.Changed()) {
    Outline(painter,
            SquareRect(0, 0, static_cast<int32_t>(diff.size.width),
                       static_cast<int32_t>(diff.size.height)),
            QColor(232, 24, 24), true);
  }
}

bool WriteMapPictureWith(const MapData& map, const std::string& out,
                         const std::function<void(QImage&)>& drawOver, std::string& error) {
  if (map.settings.MapWidth == 0 || map.settings.MapHeight == 0) {
    error = "the map has no squares to draw";
    return false;
  }
  ProgressLine progress;
  progress.shown = ProgressLineFits() && map.settings.MapWidth * map.settings.MapHeight >= 64 * 64;
  // Makes the callback for one step. It refers to progress on this function's stack, so it must
  // not be kept after the function returns.
  auto report = [&progress](const char* step) {
    return [&progress, step](int done, int total) { progress.Report(step, done, total); };
  };
  QImage picture = DrawWholeMap(map, true, report("drawing"));
  if (picture.isNull()) {
    // The progress line is cleared before returning, so that an error the caller prints does not
    // land behind it.
    progress.End();
    error = "not enough memory for the picture";
    return false;
  }
  drawOver(picture);
  const bool written = WritePng(picture, out, error, report("writing"));
  progress.End();
  return written;
}

}  // namespace tesk::mapcli
