#pragma once

#include "screens/shell/form_controls.h"

// Where each control of the start-up screen stands, in pixels; 0 x 0 is sized to the caption.
inline constexpr ControlPlace StartupLayout[] = {
    {"Image1", 120, 40, 384, 256},       {"Label1", 200, 352, 0, 0}, {"Label2", 72, 428, 0, 0},
    {"ProgressBar1", 120, 424, 384, 20}, {"Label3", 112, 512, 0, 0},
};
