#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

// The tables of the fixed forms that show what the core computed, one row per measurement.

// A named table with the column titles, no row numbers, read-only and selected by whole rows.
// The arrow keys move from cell to cell and Tab leaves the table, so that the controls beyond it
// are reached from the keyboard; a cell's text stays on one line.
QTableWidget* NewReadOnlyTable(const char* name, const std::vector<std::string>& titles,
                               QWidget* parent);

// Replaces the table's rows by the cells' texts, each also its cell's tooltip, every row as high
// as its text.
void ShowRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);
