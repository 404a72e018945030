#pragma once
// Command-line arguments are bytes; Qt's parser takes text. A byte that is
// not part of valid UTF-8 becomes the lone surrogate U+DC80 + byte on the way
// in and the byte again on the way out, so a path reaches the file system
// exactly as it was given, whatever its bytes.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace tesk::mapcli {

QString ArgumentText(std::string_view bytes);
std::string ArgumentBytes(const QString& text);
QStringList ArgumentList(int argc, char** argv);

}  // namespace tesk::mapcli
