#pragma once

#include "screens/shell/form_controls.h"

// Where the results screen's controls stand in its 620 × 600 window: the table of measurements
// at the top, the Arrhenius plot beneath it, the fit's result under the plot, and the buttons
// along the bottom.
inline constexpr ControlPlace ResultsLayout[] = {
    {"ResultsTable", 16, 16, 588, 200},    {"ArrheniusChart", 16, 224, 588, 296},
    {"FitSummaryLabel", 16, 528, 588, 16}, {"SaveTableButton", 16, 560, 85, 25},
    {"SavePlotButton", 112, 560, 85, 25},  {"AdvancedButton", 208, 560, 85, 25},
    {"ReturnButton", 528, 560, 75, 25},
};
