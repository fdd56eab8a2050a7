#pragma once

#include <QRect>
#include <QWidget>
#include <span>
#include <utility>

// One row of a screen's geometry table: a control's name and its place in pixels; a width of 0
// stands for a label sized to its text.
using LayoutRow = std::pair<const char*, QRect>;

// Checks a form against its geometry table for what the table cannot say itself: the form
// places each control the table names, and no other, where the table says; every one lies
// inside the window; no two overlap (the bevels, frames drawn behind what they group, aside);
// every caption fits its control in the form's font.
void CheckLayout(const QWidget& form, std::span<const LayoutRow> table);
