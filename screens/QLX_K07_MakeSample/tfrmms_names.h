/*
 * Each entry gives a control, named by its object name, the text a screen reader speaks and, where
 * set, a longer description. The list entries name no text of their own; they are tied to the
 * label placed before them. Both solvent-adding buttons share one description, since each further
 * press doubles their flow rate.
 */
#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the sample preparation screen's controls. The steps' "Add",
// "Stop" and "OK" say which step they act on.
inline constexpr char StartTheFlow[] = "Start the flow; each further press doubles the rate.";
// The descriptions of the three OK buttons give the least amount each step accepts. The M buttons
// leave the name empty and carry only a description.
inline constexpr AccessibleText SampleNames[] = {
    {"Button1a", "Add solute", "Start the balance; each further press doubles the rate."},
    {"Button1b", "Stop adding solute"},
    {"Button1", "OK: accept the weight", "At least 1.0 mg."},

    {.Control = "ComboBox2a", .Label = "Label2a"},
    {"Label2a", "Stock flask size"},
    {"Button2a", "Add solvent to the stock flask", StartTheFlow},
    {"Button2b", "Stop adding solvent to the stock flask"},
    {"Button2", "OK: accept the stock solution", "At least 1.0 ml."},

    {.Control = "ComboBox3a", .Label = "Label3a"},
    {"Label3a", "Aliquot volume"},
    {.Control = "ComboBox3b", .Label = "Label3b"},
    {"Label3b", "Dilution flask size"},
    {"Button3a", "Add solvent to the dilution flask", StartTheFlow},
    {"Button3b", "Stop adding solvent to the dilution flask"},
    {"Button3", "OK: accept the dilution", "At least 1.0 ml."},

    {"RadioGroup4", "Absorbance range"},
    {"UpDown4", "Wavelength", "The cursor's wavelength in nm, 200 to 800."},

    {"ButtonM1", "", "Back to step 1: weigh the solute again."},
    {"ButtonM2", "", "Start the current step again."},
    {"ButtonM3", "", "Back to session control; a preparation not saved is discarded."},
    {"ButtonM4", "", "Save the preparation and go back to session control."},
};
