#pragma once

#include <vector>

#include "model/classview/class_view.h"

// The class view's columns, in the order they are shown.
enum class ClassViewColumn {
  Reference,
  Name,
  Sample,
  Prompts,
  Decays,
  Analyses,
  Temperature,
  Conversions,
  LastActivity,
  Notes,
};

constexpr int ClassViewColumnCount = static_cast<int>(ClassViewColumn::Notes) + 1;

enum class SortOrder { Ascending, Descending };

// Sorts the rows by the column: numbers and times by value with a value not known first, texts
// by their bytes, "no" before "yes"; rows that tie stay in the order of their file names. The
// order reverses it all, ties included, so that a column read backwards is the same list.
void SortClassView(std::vector<ClassViewRow>& rows, ClassViewColumn column, SortOrder order);
