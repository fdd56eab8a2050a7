#pragma once

#include "screens/shell/form_controls.h"

// Where the class view's controls stand in its 800 × 600 window: the sort choice at the top, the
// table of sessions beneath it, what the folder holds under the table, and the buttons along
// the bottom.
inline constexpr ControlPlace ClassViewLayout[] = {
    {"SortLabel", 16, 20, 0, 0},        {"SortBox", 76, 16, 160, 21},
    {"DescendingBox", 252, 18, 0, 0},   {"SessionsTable", 16, 48, 768, 472},
    {"FolderLabel", 16, 528, 768, 16},  {"OpenButton", 16, 560, 75, 25},
    {"ReturnButton", 708, 560, 75, 25},
};
