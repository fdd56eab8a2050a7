#pragma once

#include "screens/shell/form_controls.h"

// Where each control of the measurement screen stands, in pixels from the window's top left.
// A label's width and height are 0: it takes the size of its text. The bevels are the sunken
// frames drawn behind the controls they group.
inline constexpr ControlPlace TfrmtcLayout[] = {
    {"Bevel1", 8, 262, 120, 306},
    {"Bevel2", 136, 262, 117, 306},
    {"Bevel3", 264, 262, 220, 114},
    {"Bevel4", 264, 444, 220, 38},
    {"Bevel5", 264, 488, 220, 80},
    {"Bevel6", 491, 262, 120, 115},
    {"Bevel7", 491, 384, 120, 80},
    {"Bevel8", 491, 472, 120, 96},
    // The top row and the analyser's display.
    {"Button1", 8, 8, 80, 28},
    {"Button2", 156, 8, 80, 28},
    {"Button3", 248, 8, 80, 28},
    {"Button4", 404, 8, 80, 28},
    {"Button5", 491, 8, 120, 28},
    {"PaintBox1", 8, 48, 514, 200},
    {"RadioGroup6", 536, 48, 75, 200},
    // The excitation monochromator.
    {"Label01", 24, 272, 0, 0},
    {"Label02", 24, 296, 0, 0},
    {"Edit1", 25, 313, 40, 21},
    {"Shape1", 75, 317, 12, 12},
    {"RadioGroup1", 25, 344, 88, 146},
    {"Label03", 25, 500, 0, 0},
    {"ComboBox1", 24, 521, 88, 21},
    {"CheckBox1", 24, 547, 89, 17},
    // The emission monochromator.
    {"Label04", 152, 272, 0, 0},
    {"Label05", 152, 296, 0, 0},
    {"Edit2", 153, 313, 40, 21},
    {"Shape2", 203, 317, 12, 12},
    {"RadioGroup2", 153, 344, 88, 146},
    {"Label06", 153, 500, 0, 0},
    {"ComboBox2", 152, 521, 88, 21},
    {"CheckBox2", 152, 547, 89, 17},
    // Timing: converter range, multiplier, delay side and lines.
    {"RadioGroup3", 272, 272, 72, 97},
    {"RadioGroup4", 352, 272, 56, 97},
    {"RadioGroup5", 416, 272, 60, 97},
    {"CheckGroup1", 264, 384, 220, 51},
    // Detector and lamp.
    {"Label07", 272, 460, 0, 0},
    {"ComboBox3", 328, 456, 100, 21},
    {"CheckBox3", 437, 460, 40, 17},
    {"Label08", 272, 501, 0, 0},
    {"ComboBox4", 328, 497, 100, 21},
    {"CheckBox4", 437, 501, 40, 17},
    {"Edit3", 328, 522, 61, 21},
    {"Label10", 397, 528, 0, 0},
    {"Label09", 328, 550, 0, 0},
    // Peak and cursor, rate meter, temperature.
    {"Label11", 503, 272, 0, 0},
    {"Label13", 504, 288, 0, 0},
    {"Label14", 503, 312, 0, 0},
    {"Label15", 503, 333, 0, 0},
    {"Label12", 552, 333, 0, 0},
    {"Label16", 503, 355, 0, 0},
    {"Label17", 552, 355, 0, 0},
    {"UpDown1", 547, 307, 41, 20},
    {"Label18", 503, 392, 0, 0},
    {"ComboBox5", 503, 416, 100, 21},
    {"Label19", 503, 444, 0, 0},
    {"Label20", 503, 480, 0, 0},
    {"Label21", 503, 500, 0, 0},
    {"Edit5", 503, 522, 40, 21},
    {"Shape3", 552, 528, 12, 12},
    {"Label22", 504, 550, 0, 0},
};
