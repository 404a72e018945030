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
// withObjects. Drawn window by window: the editor's view at each origin, as
// a frame shows it, copied out of the frame's visible area.
QImage DrawWholeMap(bool withObjects, const PictureProgress& progress = {});

// The radar picture, one pixel per square: the radar base image that Open
// built, with the resource field dots and the start dots of all eight players
// when withObjects. A null picture when the radar images do not exist.
QImage DrawRadarPicture(bool withObjects);

}  // namespace tesk::mapcli
