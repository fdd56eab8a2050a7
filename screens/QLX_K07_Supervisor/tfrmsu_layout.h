#pragma once

#include "screens/shell/form_controls.h"

// Where each control of the session file creation screen stands, in pixels; 0 x 0 is sized to
// the caption. Each label stands to the left of its field, 4 pixels lower so that the texts of
// both stand level.
// clang-format off
inline constexpr ControlPlace SessionCreationLayout[] = {
    {"Label1", 104, 93, 0, 0},      {"EditT1", 236, 89, 280, 21},     {"Label2", 104, 125, 0, 0},
    {"EditT2", 236, 121, 280, 21},  {"Label3", 104, 157, 0, 0},       {"EditT3", 236, 153, 280, 21},
    {"Label4", 104, 189, 0, 0},     {"ComboBox1", 332, 185, 184, 21},

    {"Label5", 104, 234, 0, 0},     {"EditP1", 441, 230, 75, 21},     {"Label6", 104, 260, 0, 0},
    {"EditP2", 441, 256, 75, 21},   {"Label7", 104, 286, 0, 0},       {"EditP3", 441, 282, 75, 21},
    {"Label8", 104, 312, 0, 0},     {"EditP4", 441, 308, 75, 21},     {"Label9", 104, 338, 0, 0},
    {"EditP5", 441, 334, 75, 21},   {"Label10", 104, 365, 0, 0},      {"EditP6", 441, 361, 75, 21},
    {"Label11", 104, 390, 0, 0},    {"EditP7", 441, 386, 75, 21},     {"Label12", 104, 416, 0, 0},
    {"EditP8", 441, 412, 75, 21},

    {"Button1", 100, 449, 168, 25}, {"CheckBox1", 276, 457, 0, 0},    {"Button2", 441, 449, 75, 25},

    {"CreateClassButton", 100, 497, 168, 25}, {"MarkClassButton", 276, 497, 168, 25},
    {"ClassViewButton", 100, 529, 168, 25},
};
// clang-format on
