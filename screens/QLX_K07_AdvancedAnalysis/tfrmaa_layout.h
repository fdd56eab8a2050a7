#pragma once

#include "screens/shell/form_controls.h"

// Where the advanced analysis screen's controls stand in its 620 × 600 window: the table of
// lifetimes at the top, the pile-up box, the global fit's result and its report beneath it, the
// linked decays and the Arrhenius plot side by side, and the buttons along the bottom.
inline constexpr ControlPlace AdvancedAnalysisLayout[] = {
    {"ComparisonTable", 16, 16, 588, 150}, {"PileUpCheckBox", 16, 174, 0, 0},
    {"GlobalFitLabel", 16, 200, 588, 16},  {"FitReportView", 16, 220, 588, 64},
    {"DecayChart", 16, 290, 290, 262},     {"ArrheniusChart", 314, 290, 290, 262},
    {"SaveDataButton", 16, 560, 85, 25},   {"ReturnButton", 528, 560, 75, 25},
};
