#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the start-up screen's controls.
inline constexpr AccessibleText StartupNames[] = {
    {.Control = "ProgressBar1", .Label = "Label2"},
};
