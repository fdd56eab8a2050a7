#pragma once

#include "screens/shell/form_controls.h"

// Where each control of the analysis screen stands, in pixels from the window's top left. A
// label's width and height are 0: it takes the size of its text. The bevels are the sunken
// frames drawn behind the controls they group.
inline constexpr ControlPlace TfrmdaLayout[] = {
    {"Bevel1", 8, 272, 168, 116},
    {"Bevel2", 192, 272, 168, 116},
    {"Bevel3", 376, 272, 146, 116},
    {"Bevel4", 8, 399, 168, 89},
    {"Bevel5", 192, 399, 168, 89},
    // The data with its fit, and the residuals.
    {"PaintBox1", 8, 8, 514, 200},
    {"PaintBox2", 8, 216, 514, 50},
    // The background range.
    {"Label1", 16, 280, 0, 0},
    {"Label2", 16, 302, 0, 0},
    {"Label3", 96, 302, 0, 0},
    {"Edit1", 16, 320, 40, 21},
    {"Edit2", 96, 320, 40, 21},
    {"UpDown1", 64, 300, 17, 44},
    {"UpDown2", 144, 300, 17, 44},
    {"LabelA", 17, 352, 0, 0},
    {"LabelB", 18, 368, 0, 0},
    // The decay range.
    {"Label4", 200, 280, 0, 0},
    {"Label5", 200, 302, 0, 0},
    {"Label6", 280, 302, 0, 0},
    {"Edit4", 200, 320, 40, 21},
    {"Edit5", 280, 320, 40, 21},
    {"UpDown3", 248, 300, 17, 44},
    {"UpDown4", 328, 300, 17, 44},
    {"LabelC", 200, 352, 0, 0},
    {"LabelD", 200, 368, 0, 0},
    // The analysis and its results.
    {"Button3", 408, 280, 67, 25},
    {"Label11", 384, 313, 0, 0},
    {"Label12", 384, 336, 0, 0},
    // Time calibration and lifetime estimate.
    {"Label7", 17, 409, 0, 0},
    {"Edit3", 17, 431, 64, 21},
    {"Label8", 17, 462, 0, 0},
    {"Label9", 198, 409, 0, 0},
    {"Edit6", 198, 431, 64, 21},
    {"Button4", 272, 431, 67, 21},
    {"Label10", 198, 462, 0, 0},
    // Leaving.
    {"Button1", 455, 427, 67, 25},
    {"Button2", 369, 463, 154, 25},
};
