/*
 * Builds named read-only tables and texts and fills a table from rows of strings. NewReadOnlyTable
 * sets the column count once from the titles. ShowRows then replaces all the cells while the
 * headers stay.
 */
#include "screens/shell/read_only_table.h"

#include <QHeaderView>

#include "screens/shell/form_controls.h"

QTableWidget* NewReadOnlyTable(const char* name, const std::vector<std::string>& titles,
                               QWidget* parent) {
  auto* table = Named(new QTableWidget(parent), QString::fromLatin1(name));
  QStringList headers;
  for (const std::string& title : titles) headers << QString::fromStdString(title);
  table->setColumnCount(static_cast<int>(headers.size()));
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  return table;
}

void ShowRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
  // clearContents removes the items but keeps the header labels, so the titles survive every
  // refill.
  table->clearContents();
  // The row count follows rows exactly: surplus rows are dropped, new ones added, and an empty
  // vector leaves the table empty.
  table->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    const std::vector<std::string>& cells = rows[static_cast<std::size_t>(row)];
    // A row shorter than the titles leaves its later cells empty, because they were cleared above.
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[std::size_t(column)]));
      item->setToolTip(item->text());
      table->setItem(row, column, item);
    }
  }
  // Rows are sized after all the cells are set, so each row's height fits its own texts.
  table->resizeRowsToContents();
}

QPlainTextEdit* NewReadOnlyText(const char* name, QWidget* parent) {
  auto* text = Named(new QPlainTextEdit(parent), QString::fromLatin1(name));
  text->setReadOnly(true);
  text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text->setTabChangesFocus(true);
  text->setFocusPolicy(Qt::StrongFocus);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return text;
}
