#pragma once

#include "screens/shell/accessible_names.h"

// What a screen reader says for the decay measurement screen's controls. The two
// monochromators' columns have the same captions, so their controls say which side they set;
// a radio button is named by its caption inside its named group. The lamp frequency and the
// temperature tell their limits as they change.
inline constexpr char WavelengthToGoTo[] = "The wavelength to go to in nm, 200 to 800.";
inline constexpr AccessibleText MeasurementNames[] = {
    {"Button1", "", "Load the sample and make the instrument ready to set up."},
    {"Button2", "", "Start or stop counting into the analyser."},
    {"Button3", "", "Empty the analyser."},
    {"Button4", "", "Back to session control without saving the histogram."},
    {"Button5", "", "Save the histogram and go back to session control."},
    {"RadioGroup6", "MCA display scale"},

    {"Edit1", "Excitation wavelength", WavelengthToGoTo},
    {"RadioGroup1", "Excitation bandpass (nm)"},
    {.Control = "ComboBox1", .Label = "Label03"},
    {"Label03", "Excitation filter"},
    {"CheckBox1", "Excitation shutter open"},

    {"Edit2", "Emission wavelength", WavelengthToGoTo},
    {"RadioGroup2", "Emission bandpass (nm)"},
    {.Control = "ComboBox2", .Label = "Label06"},
    {"Label06", "Emission filter"},
    {"CheckBox2", "Emission shutter open"},

    {"RadioGroup5", "Delay side"},
    {"CheckGroup1", "Delay lines (ns)"},
    {.Control = "ComboBox3", .Label = "Label07"},
    {"CheckBox3", "Detector on"},
    {.Control = "ComboBox4", .Label = "Label08"},
    {"CheckBox4", "Lamp on"},
    {"Edit3", "Lamp frequency"},

    {"UpDown1", "Cursor channel", "Channel 1 to 4096."},
    {.Control = "ComboBox5", .Label = "Label18"},
    {"Label18", "Rate meter (Hz)"},
    {"Edit5", "Sample temperature"},
};
