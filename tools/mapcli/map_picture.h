#pragma once
// The pictures of a map that tesk-map renders, drawn by the editor's own
// view, object and radar drawing.

#include <QImage>
#include <cstdint>
#include <functional>

#include "core/map_data.h"

namespace tesk::mapcli {

// Called with the windows drawn and the windows in all.
using PictureProgress = std::function<void(int done, int total)>;

// The size of the picture of the whole map: 32 x 32 pixels a square.
QSize WholeMapPictureSize(const MapData& map);

// Takes a band of the picture of the whole map: `rows` rows of its width,
// `stride` pixels apart, in 565; the bands come top to bottom. False stops
// the drawing.
using PictureBandSink = std::function<bool(const uint16_t* pixels, size_t stride, int rows)>;

// The picture DrawWholeMap draws, handed to sink one row of views at a time
// instead of held whole. False when the surfaces could not be made, the
// terrain could not be copied into the frame, or the sink stopped.
bool DrawWholeMapInBands(const MapData& map, bool withObjects, const PictureBandSink& sink,
                         const PictureProgress& progress = {});

// The whole map, MapWidth x MapHeight squares of 32 x 32 pixels (565), with
// the resource fields, doads and the start markers of all eight players when
// withObjects. Drawn view by view into surfaces of its own: the editor's
// terrain view and object drawing at each origin, as a frame shows them, and
// the part of the frame's visible area in which the frame shows every object
// whole copied out. The editor's records and surfaces are not changed.
QImage DrawWholeMap(const MapData& map, bool withObjects, const PictureProgress& progress = {});

// The radar picture, one pixel per square: the map's radar base image, with
// the resource field dots and the start dots of all eight players when
// withObjects. A null picture when the radar images do not exist.
QImage DrawRadarPicture(const MapData& map, bool withObjects);

}  // namespace tesk::mapcli
