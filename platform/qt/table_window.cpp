// The table window as a QDialog with a read-only QTableWidget, sized to show
// every row and column without scrolling where the screen allows.
#include "platform/table_window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/window_records.h"

namespace tesk {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The title identifies a table window, together with the object name that ShowTableWindow sets.
// The visibility check passes over a dialog that is closed but that Qt has not deleted yet.
QDialog* OpenTableWindow(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog != nullptr && dialog->objectName() == QLatin1String("TableWindow") &&
        dialog->windowTitle() == title && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

QTableWidget* MakeTable(const TableWindowContent& content, QWidget* parent) {
  const auto columns = static_cast<int>(content.headers.size());
  // The cells are stored row by row, so with 3 headers, 6 cells make 2 rows, and row 1, column 2
  // is cell 5. Without headers there are no rows, which also avoids a division by zero.
  const auto rows = columns == 0 ? 0 : static_cast<int>(content.cells.size()) / columns;
  auto* table = new QTableWidget(rows, columns, parent);
  QStringList headers;
  for (const std::string_view header : content.headers) headers << ToQString(header);
  table->setHorizontalHeaderLabels(headers);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      auto* item = new QTableWidgetItem(
          ToQString(content.cells[static_cast<size_t>(row * columns + column)]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table->setItem(row, column, item);
    }
  }
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(true);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  // Columns come before rows: with word wrap on, the height a row needs depends on the width of
  // its columns.
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  return table;
}

}  // namespace

void ShowTableWindow(WindowHandle owner, const TableWindowContent& content) {
  const QString title = ToQString(content.title);
  // A second request for the same title brings the open window forward and leaves its table as it
  // was; the new content is not used.
  if (QDialog* open = OpenTableWindow(title)) {
    open->raise();
    open->activateWindow();
    return;
  }
  const qtbackend::WindowRecord* record = qtbackend::FindRecord(owner);
  // An owner without a record gives a dialog without a parent. Otherwise the dialog belongs to the
  // owner's widget and is deleted with it.
  auto* dialog = new QDialog(record == nullptr ? nullptr : record->widget.data());
  dialog->setObjectName(QStringLiteral("TableWindow"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  auto* layout = new QVBoxLayout(dialog);
  QTableWidget* table = MakeTable(content, dialog);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // The Close button has the reject role, so pressing it emits rejected; closing then deletes the
  // dialog through WA_DeleteOnClose.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  // Wide and high enough for the whole table, within the screen.
  const int width = table->horizontalHeader()->length() + 4 * table->frameWidth() + 40;
  const int height = table->verticalHeader()->length() + table->horizontalHeader()->height() +
                     buttons->sizeHint().height() + 60;
  const QRect screen = dialog->screen()->availableGeometry();
  // At most nine tenths of the free screen area: 1920 by 1080 limits the dialog to 1728 by 972,
  // and a larger table scrolls.
  dialog->resize(std::min(width, screen.width() * 9 / 10),
                 std::min(height, screen.height() * 9 / 10));
  dialog->show();
}

}  // namespace tesk
