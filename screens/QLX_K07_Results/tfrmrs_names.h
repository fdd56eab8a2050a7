#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the results screen's controls.
inline constexpr AccessibleText ResultsNames[] = {
    {"ResultsTable", "Measurements", "One row for each measurement that holds data."},
    {"SaveTableButton", "", "Save the table as a CSV file."},
    {"SavePlotButton", "", "Save the Arrhenius plot as a PNG image."},
    {"AdvancedButton", "",
     "Open the advanced analysis: maximum-likelihood lifetimes, pile-up and the global fit."},
    {"ReturnButton", "", "Back to session control."},
};
