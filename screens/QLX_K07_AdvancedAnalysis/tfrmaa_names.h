#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the advanced analysis screen's controls; the plots are named
// and described as they are drawn.
inline constexpr AccessibleText AdvancedAnalysisNames[] = {
    {"ComparisonTable", "Lifetimes compared",
     "One row for each analysed measurement: the saved lifetime and chi-squared, the "
     "maximum-likelihood lifetime with and without pile-up in the model, that fit's deviance "
     "beside its expectation, the conversions per pulse."},
    {"FitReportView", "Goodness of fit and remarks",
     "Each deviance beside the deviance expected at the fitted counts, what a deviance far above "
     "its expectation means, the decays left out of the global fit and why, and what is noted of "
     "the others."},
    {"PileUpCheckBox", "", "Ticked: the global fit's model holds the photon counter's pile-up."},
    {"SaveDataButton", "", "Save the session's raw data as a CSV file."},
    {"ReturnButton", "", "Back to the results."},
};
