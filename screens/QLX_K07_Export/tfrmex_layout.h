#pragma once

#include "screens/shell/form_controls.h"

// Where the export screen's controls stand in its 620 × 600 window: the text, the frame, the
// sample row with Select all and Clear all, ten rows of measurement boxes 40 pixels apart in
// the Prompt, Decay and Analysis columns, and the two buttons under the frame. Check boxes take
// the size of their captions.
inline constexpr ControlPlace ExportLayout[] = {
    {"Label1", 88, 8, 408, 27},
    {"Bevel1", 16, 48, 587, 464},
    {"CheckBoxS", 76, 70},
    {"ButtonA", 248, 70, 52, 20},
    {"ButtonC", 432, 70, 52, 20},
    // clang-format off
    {"CheckBox01P", 76, 110}, {"CheckBox01D", 248, 110}, {"CheckBox01A", 432, 110},
    {"CheckBox02P", 76, 150}, {"CheckBox02D", 248, 150}, {"CheckBox02A", 432, 150},
    {"CheckBox03P", 76, 190}, {"CheckBox03D", 248, 190}, {"CheckBox03A", 432, 190},
    {"CheckBox04P", 76, 230}, {"CheckBox04D", 248, 230}, {"CheckBox04A", 432, 230},
    {"CheckBox05P", 76, 270}, {"CheckBox05D", 248, 270}, {"CheckBox05A", 432, 270},
    {"CheckBox06P", 76, 310}, {"CheckBox06D", 248, 310}, {"CheckBox06A", 432, 310},
    {"CheckBox07P", 76, 350}, {"CheckBox07D", 248, 350}, {"CheckBox07A", 432, 350},
    {"CheckBox08P", 76, 390}, {"CheckBox08D", 248, 390}, {"CheckBox08A", 432, 390},
    {"CheckBox09P", 76, 430}, {"CheckBox09D", 248, 430}, {"CheckBox09A", 432, 430},
    {"CheckBox10P", 76, 470}, {"CheckBox10D", 248, 470}, {"CheckBox10A", 432, 470},
    // clang-format on
    {"Button1", 16, 536, 75, 25},
    {"Button2", 528, 536, 75, 25},
};
