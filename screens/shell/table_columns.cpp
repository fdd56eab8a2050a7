/*
 * Sizes each column to its contents, then widens the last column to fill whatever viewport width
 * the others leave.
 */
#include "screens/shell/table_columns.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

void SizeColumnsToContents(QTableWidget* table) {
  table->resizeColumnsToContents();
  const int last = table->columnCount() - 1;
  int rest = table->maximumViewportSize().width();
  // The scroll bar's width is taken off only when the rows are taller than the viewport.
  if (table->verticalHeader()->length() > table->maximumViewportSize().height())
    rest -= table->verticalScrollBar()->sizeHint().width();  // the rows need it
  for (int column = 0; column < last; ++column) rest -= table->columnWidth(column);
  // For example, viewport 600 and earlier columns 100 and 150: the last gets at least 350.
  table->setColumnWidth(last, std::max(table->columnWidth(last), rest));
}
