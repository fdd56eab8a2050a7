#pragma once

#include <QString>
#include <memory>

#include "app/program.h"
#include "harness/user_input.h"  // the user actions the runs are driven with

class ScreenForm;

// Starts the program as its entry does, one start per call: a new program whose session is all
// zero bytes, the generator seeded from the clock, the nine screens created and the start-up
// screen shown, then its fifty ticks, after which the first screen of the mode stands alone. The
// program of an earlier start must have been destroyed first.
std::unique_ptr<Program> StartProgram(const QString& firstArgument);

// The one visible screen, or none when not exactly one is visible.
ScreenForm* VisibleScreen(const Program& program);

// Waits until the screen, just shown, is the active window, so that focus and keys reach it.
void Arrive(QWidget* screen);
