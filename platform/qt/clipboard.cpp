/*
 * Exchanges raw bytes with the desktop clipboard under a MIME type through Qt, which needs the
 * QGuiApplication to exist first.
 */
#include "platform/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

namespace tesk {

void PutClipboardBytes(const char* mimeType, std::span<const uint8_t> bytes) {
  auto* data = new QMimeData;
  data->setData(QString::fromUtf8(mimeType), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<qsizetype>(bytes.size())));
  // The clipboard takes ownership of the data object, so it is not deleted here; its earlier
  // contents are replaced in every format.
  QGuiApplication::clipboard()->setMimeData(data);
}

ClipboardTake TakeClipboardBytes(const char* mimeType, size_t largest,
                                 std::vector<uint8_t>& bytes) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString type = QString::fromUtf8(mimeType);
  if (data == nullptr || !data->hasFormat(type)) return ClipboardTake::kNone;
  const QByteArray held = data->data(type);
  // A block of exactly `largest` bytes is still taken; on this return and the one above, `bytes`
  // keeps its old contents.
  if (static_cast<size_t>(held.size()) > largest) return ClipboardTake::kTooLarge;
  bytes.assign(held.begin(), held.end());
  return ClipboardTake::kTaken;
}

bool ClipboardHolds(const char* mimeType) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasFormat(QString::fromUtf8(mimeType));
}

void SetClipboardChangeHandler(std::function<void()> changed) {
  // Remembers the one live connection, so a new handler replaces the last and an empty function
  // just removes it.
  static QMetaObject::Connection connection;
  QObject::disconnect(connection);
  if (changed) {
    connection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                  std::move(changed));
  }
}

}  // namespace tesk
