#pragma once

#include "model/plot/sample_plot.h"
#include "screens/shell/form_controls.h"

// Where the sample preparation screen's controls stand in its 620 × 600 window: the three
// preparation steps side by side in their frames, the spectra's readouts, range and arrows
// below with the menu buttons beside them, and the plot at the bottom. The range buttons stand
// in their group. Labels take at least the size of their texts.
inline constexpr ControlPlace SampleLayout[] = {
    {"Bevel1", 8, 8, 186, 196},
    {"Bevel2", 216, 8, 186, 196},
    {"Bevel3", 425, 8, 186, 196},
    {"Bevel4", 9, 211, 456, 150},
    {"Bevel5", 478, 211, 133, 150},

    {"Label1", 16, 16},
    {"Button1a", 16, 72, 75, 25},
    {"Button1b", 104, 72, 75, 25},
    {"Label1a", 64, 149},
    {"Button1", 16, 171, 163, 25},

    {"Label2", 231, 16},
    {"Label2a", 232, 47},
    {"ComboBox2a", 296, 40, 100, 21},
    {"Button2a", 231, 72, 75, 25},
    {"Button2b", 321, 72, 75, 25},
    {"Label2b", 265, 149},
    {"Button2", 231, 171, 163, 25},

    {"Label3", 440, 16},
    {"Label3a", 440, 47},
    {"ComboBox3a", 503, 40, 100, 21},
    {"Label3b", 440, 83},
    {"ComboBox3b", 503, 76, 100, 21},
    {"Button3a", 440, 111, 75, 25},
    {"Button3b", 528, 111, 75, 25},
    {"Label3c", 480, 149},
    {"Button3", 440, 171, 163, 25},

    {"Label4", 17, 225},
    {"Label4a", 16, 249, 256, 40},
    {"Label4b", 16, 297},
    {"Label4c", 168, 297},
    {"Label4d", 168, 314},
    {"Label4e", 168, 331},
    {"RadioGroup4", 360, 225, 90, 129},
    {"RadioButton1", 8, 24, 78, 17},
    {"RadioButton2", 8, 58, 78, 17},
    {"RadioButton3", 8, 92, 78, 17},
    {"UpDown4", 16, 323, 123, 22},
    {"PaintBox1", 8, 371, SpectraPlotWidth, SpectraPlotHeight},

    {"ButtonM1", 488, 225, 107, 25},
    {"ButtonM2", 488, 257, 107, 25},
    {"ButtonM3", 488, 289, 107, 25},
    {"ButtonM4", 488, 320, 107, 25},
};
