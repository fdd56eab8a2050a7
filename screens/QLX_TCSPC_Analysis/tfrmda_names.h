#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the decay analysis screen's controls: each range bound is named
// by its box and side ("Low" alone would not say which range).
inline constexpr AccessibleText DecayAnalysisNames[] = {
    {"Edit1", "Background range, low channel", "Channel 1 to 4096."},
    {"Edit2", "Background range, high channel", "Channel 1 to 4096."},
    {"UpDown1", "Background range, low channel", "Steps the channel by 1."},
    {"UpDown2", "Background range, high channel", "Steps the channel by 1."},
    {"Edit4", "Decay range, low channel", "Channel 1 to 4096."},
    {"Edit5", "Decay range, high channel", "Channel 1 to 4096."},
    {"UpDown3", "Decay range, low channel", "Steps the channel by 1."},
    {"UpDown4", "Decay range, high channel", "Steps the channel by 1."},
    {"Button3", "", "Fit the decay range for a lifetime and chi-squared."},
    {.Control = "Edit3",
     .Description = "Nanoseconds per channel, 0.01 to 5.00.",
     .Label = "Label7"},
    {.Control = "Edit6", .Description = "Nanoseconds, 0.1 to 100.0.", .Label = "Label9"},
    {"Button4", "Auto estimate", "Estimate the lifetime from the data."},
    {"Button1", "", "Back to session control; the ranges and the calibration are kept."},
    {"Button2", "", "Save the analysis and go back to session control."},
};
