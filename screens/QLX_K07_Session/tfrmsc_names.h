#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the session control screen's controls. The "Go" and "View" of
// each step say which step they lead to; whether the step is done they tell at each refresh.
inline constexpr AccessibleText SessionControlNames[] = {
    {.Control = "Edit1", .Description = "Type the reference and press Enter.", .Label = "Label1"},
    {.Control = "Edit2", .Description = "Type the password and press Enter.", .Label = "Label2"},
    {.Control = "Edit3", .Label = "Label3"},
    {"Edit4", "Hint line"},
    {.Control = "ComboBox1", .Description = "Measurement 1 to 10.", .Label = "Label4"},
    {"Button01", "Go: prepare a sample"},
    {"Button02", "View: the prepared sample"},
    {"Button03", "Go: measure the prompt"},
    {"Button04", "View: the prompt"},
    {"Button05", "Go: measure the decay"},
    {"Button06", "View: the decay"},
    {"Button07", "Go: analyse the data"},
    {"Button08", "View: the analysis"},
    {"Button12", "", "The lifetimes and the activation energy of the session."},
    {"Button13", "",
     "The last save failed: the work shown is not in the session file yet. Save it again."},
    {"Button09", "", "Write the saved data to a text report."},
    {"Button10", "", "Clear all data and start again, after a question."},
    {"Button11", "", "End the program at once."},
};
