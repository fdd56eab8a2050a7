#pragma once

#include "screens/shell/form_controls.h"

// Where each control of the session control screen stands, in pixels; 0 x 0 is sized to the
// caption. The bevels come first so that they lie beneath the controls they frame.
inline constexpr ControlPlace SessionControlLayout[] = {
    {"Bevel1", 16, 8, 376, 115},
    {"Bevel2", 16, 136, 376, 80},
    {"Bevel3", 16, 232, 376, 256},

    {"Label1", 48, 31, 0, 0},
    {"Edit1", 184, 24, 192, 21},
    {"Label2", 48, 64, 0, 0},
    {"Edit2", 184, 56, 192, 21},
    {"Label3", 48, 96, 0, 0},
    {"Edit3", 184, 89, 192, 21},

    {"Label5", 128, 152, 0, 0},
    {"CheckBox1", 48, 184, 0, 0},
    {"Button01", 192, 176, 75, 25},
    {"Button02", 296, 176, 75, 25},

    {"Label6", 52, 250, 0, 0},
    {"Label4", 52, 292, 0, 0},
    {"ComboBox1", 192, 285, 75, 21},
    {"CheckBox2", 48, 342, 0, 0},
    {"Button03", 192, 334, 75, 25},
    {"Button04", 296, 334, 75, 25},
    {"CheckBox3", 48, 392, 0, 0},
    {"Button05", 192, 384, 75, 25},
    {"Button06", 296, 384, 75, 25},
    {"CheckBox4", 48, 442, 0, 0},
    {"Button07", 192, 434, 75, 25},
    {"Button08", 296, 434, 75, 25},

    {"Edit4", 16, 505, 376, 21},
    {"Button09", 16, 544, 75, 25},
    {"Button10", 104, 544, 75, 25},
    {"Button11", 528, 544, 75, 25},

    // In the free area right of the step boxes, on the analysis row.
    {"Button12", 528, 434, 75, 25},
    // Above it, shown only while a save has failed.
    {"Label7", 408, 342, 0, 0},
    {"Button13", 528, 384, 75, 25},
};
