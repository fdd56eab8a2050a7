#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the decay analysis screen's controls: each range bound is named
// by its box and side ("Low" alone would not say which range); its arrows are named after it.
inline constexpr char AnyChannel[] = "Channel 1 to 4096.";
inline constexpr AccessibleText DecayAnalysisNames[] = {
    {"Edit1", "Background range, low channel", AnyChannel},
    {"Edit2", "Background range, high channel", AnyChannel},
    {"UpDown1", "Background range, low channel"},
    {"UpDown2", "Background range, high channel"},
    {"Edit4", "Decay range, low channel", AnyChannel},
    {"Edit5", "Decay range, high channel", AnyChannel},
    {"UpDown3", "Decay range, low channel"},
    {"UpDown4", "Decay range, high channel"},
    {"Button3", "", "Fit the decay range for a lifetime and chi-squared."},
    {.Control = "Edit3",
     .Description = "Nanoseconds per channel, 0.01 to 5.00.",
     .Label = "Label7"},
    {.Control = "Edit6", .Description = "Nanoseconds, 0.1 to 100.0.", .Label = "Label9"},
    {"Button4", "Auto estimate", "Estimate the lifetime from the data."},
    {"Button1", "", "Back to session control; the ranges and the calibration are kept."},
    {"Button2", "", "Save the analysis and go back to session control."},
};
