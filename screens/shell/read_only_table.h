#pragma once

#include <QPlainTextEdit>
#include <QTableWidget>
#include <string>
#include <vector>

// The tables of the fixed forms that show what the core computed, one row per measurement, and
// the read-only texts beside them.

// A named table with the column titles, no row numbers, read-only and selected by whole rows.
// The arrow keys move from cell to cell and Tab leaves the table, so that the controls beyond it
// are reached from the keyboard; a cell's text stays on one line.
QTableWidget* NewReadOnlyTable(const char* name, const std::vector<std::string>& titles,
                               QWidget* parent);

// Replaces the table's rows by the cells' texts, each also its cell's tooltip, every row as high
// as its text.
void ShowRows(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);

// A named read-only text of several lines, wrapped at words. Tab reaches it and leaves it; the
// arrow keys move through its lines, so that a keyboard user reads it as a screen reader does.
QPlainTextEdit* NewReadOnlyText(const char* name, QWidget* parent);
