#pragma once

#include <QTableWidget>

// Each column of the table as wide as what it holds; the last (the notes, read as whole
// sentences on one line) takes at least the rest of the width and scrolls sideways when longer.
void SizeColumnsToContents(QTableWidget* table);
