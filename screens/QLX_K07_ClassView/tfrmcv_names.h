#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the class view's controls.
inline constexpr AccessibleText ClassViewNames[] = {
    {"SessionsTable", "Sessions",
     "One row for each session file of the folder. Enter opens the student's results."},
    {.Control = "SortBox",
     .Description = "The column the rows are sorted by.",
     .Label = "SortLabel"},
    {"DescendingBox", "", "Sort from the largest value down."},
    {"OpenButton", "", "Show the chosen student's results, read-only."},
    {"ReturnButton", "", "Back to session file creation."},
};
