#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the session file creation screen's controls: each field is
// named by its label, which already gives the range.
inline constexpr AccessibleText SessionCreationNames[] = {
    {.Control = "EditT1",
     .Description = "Letters become capitals. Names the session file.",
     .Label = "Label1"},
    {.Control = "EditT2", .Description = "Shown in clear.", .Label = "Label2"},
    {.Control = "EditT3", .Label = "Label3"},
    {.Control = "ComboBox1",
     .Description = "Choosing a system shows its parameters.",
     .Label = "Label4"},
    {.Control = "EditP1", .Description = "Grams per mole.", .Label = "Label5"},
    {.Control = "EditP2", .Label = "Label6"},
    {.Control = "EditP3", .Label = "Label7"},
    {.Control = "EditP4", .Label = "Label8"},
    {.Control = "EditP5", .Label = "Label9"},
    {.Control = "EditP6", .Description = "Degrees Celsius.", .Label = "Label10"},
    {.Control = "EditP7",
     .Description = "Degrees Celsius, at least the minimum.",
     .Label = "Label11"},
    {.Control = "EditP8", .Label = "Label12"},
    {"Button1", "", "Check every field, then write the session file."},
    {"CheckBox1", "", "Also write the entries to a text file beside the session file."},
    {"Button2", "", "End the program."},
    {"CreateClassButton", "", "One session file for each student of a class roster."},
    {"MarkClassButton", "",
     "Mark every session file of a folder and open the marks in the browser."},
    {"ClassViewButton", "",
     "Watch the session files of the sessions folder as the class works on them."},
};
