#pragma once
// The pictures of the opened map that tesk-map renders, drawn by the
// editor's own view, object and radar drawing.

#include <QImage>
#include <functional>

namespace tesk::mapcli {

// Called with the windows drawn and the windows in all.
using PictureProgress = std::function<void(int done, int total)>;

// The whole map, MapWidth x MapHeight squares of 32 x 32 pixels (565), with
// the resource fields, doads and the start markers of all eight players when
// withObjects. Drawn view by view into surfaces of its own: the editor's
// terrain view and object drawing at each origin, as a frame shows them, and
// the part of the frame's visible area in which the frame shows every object
// whole copied out. The editor's records and surfaces are not changed.
QImage DrawWholeMap(bool withObjects, const PictureProgress& progress = {});

// The radar picture, one pixel per square: the radar base image that Open
// built, with the resource field dots and the start dots of all eight players
// when withObjects. A null picture when the radar images do not exist.
QImage DrawRadarPicture(bool withObjects);

}  // namespace tesk::mapcli
