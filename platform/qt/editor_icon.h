#pragma once
// The editor's icon (icon group 501): a piece of isometric ground with a
// raised plateau, drawn at any size.

#include <QIcon>
#include <QImage>

namespace tesk::qtbackend {

QImage DrawEditorIcon(int size);
QIcon EditorIcon();

}  // namespace tesk::qtbackend
