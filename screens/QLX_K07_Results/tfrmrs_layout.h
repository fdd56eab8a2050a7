#pragma once

#include "screens/shell/form_controls.h"

// Where the results screen's controls stand in its 620 × 600 window: the table of measurements
// at the top, the Arrhenius plot beneath it, the fit's result under the plot, and the buttons
// along the bottom.
inline constexpr ControlPlace ResultsLayout[] = {
    {"TableWidget1", 16, 16, 588, 200}, {"ChartView1", 16, 224, 588, 296},
    {"Label1", 16, 528, 588, 16},       {"Button1", 16, 560, 85, 25},
    {"Button2", 112, 560, 85, 25},      {"Button3", 528, 560, 75, 25},
};
