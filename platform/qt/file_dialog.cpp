// The open and save dialogs as QFileDialog: the request's title, filters and
// default extension; the open dialog takes existing files only, the save
// dialog also a new name. Neither asks before an existing file is replaced:
// the editor never asks for confirmation.
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace tesk {
namespace {
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt reads a filter's patterns from the parentheses of its text.
QString QtNameFilter(const FileDialogFilter& filter) {
  const QString text = ToQString(filter.text);
  const QString pattern = ToQString(filter.pattern);
  if (text.endsWith("(" + pattern + ")")) return text;
  return text + " (" + pattern + ")";
}
}  // namespace

bool RunToolkitFileDialog(const FileDialogRequest& request, std::string& path) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title));
  QStringList filters;
  for (const FileDialogFilter& filter : request.filters) filters << QtNameFilter(filter);
  dialog.setNameFilters(filters);
  if (request.selectedFilter >= 1 && request.selectedFilter <= filters.size()) {
    dialog.selectNameFilter(filters[request.selectedFilter - 1]);
  }
  dialog.setDefaultSuffix(ToQString(request.defaultExtension));
  if (request.kind == FileDialogKind::kOpen) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  const QFileInfo initial(ToQString(request.initialName));
  if (initial.isAbsolute()) dialog.setDirectory(initial.absolutePath());
  dialog.selectFile(initial.fileName());
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  path = chosen.first().toStdString();
  return true;
}

std::string UserHomeFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
}

}  // namespace tesk
