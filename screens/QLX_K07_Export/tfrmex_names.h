#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the export screen's buttons; each check box is named by its
// caption ("Decay 3"), and only sections that hold saved data can be ticked.
inline constexpr AccessibleText ExportNames[] = {
    {"ButtonA", "", "Tick every section that holds saved data."},
    {"ButtonC", "", "Untick every section."},
    {"Button1", "", "Write the ticked sections to a text file you choose."},
    {"Button2", "", "Back to session control."},
};
