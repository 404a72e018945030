// The kept values as QSettings: the user's own (organisation "tesk",
// application "tesk-mapedit") or an INI file of its own.
#include "platform/settings.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace tesk {
namespace {

struct SettingsStore {
  bool user = false;
  QString file;  // with user false: empty keeps nothing
};

SettingsStore& Store() {
  static SettingsStore store;
  return store;
}

// A QSettings for one read or write, so that what another run of the editor
// wrote in between is seen.
std::unique_ptr<QSettings> OpenSettings() {
  const SettingsStore& store = Store();
  if (store.user)
    return std::make_unique<QSettings>(QStringLiteral("tesk"), QStringLiteral("tesk-mapedit"));
  if (store.file.isEmpty()) return nullptr;
  return std::make_unique<QSettings>(store.file, QSettings::IniFormat);
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void UseUserSettings() {
  Store() = {true, {}};
}

void UseSettingsFile(std::string_view path) {
  Store() = {false, ToQString(path)};
}

std::vector<std::string> ReadSettingList(std::string_view name) {
  std::vector<std::string> values;
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (settings == nullptr) return values;
  for (const QString& value : settings->value(ToQString(name)).toStringList()) {
    values.push_back(value.toStdString());
  }
  return values;
}

void WriteSettingList(std::string_view name, const std::vector<std::string>& values) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (settings == nullptr) return;
  QStringList list;
  for (const std::string& value : values) list << QString::fromStdString(value);
  settings->setValue(ToQString(name), list);
}

}  // namespace tesk
