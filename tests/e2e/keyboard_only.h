#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// What a user does with the keyboard alone: every key goes to the control that has the focus,
// as the keyboard delivers it; nothing is clicked and no control is chosen by the test. A step
// fails the running test when the focus is not where the user expects it.

// The control that has the keyboard focus, or none.
QWidget* Focused();

// The focused control's name, or its parent's for an unnamed part (an up-down's arrow).
QString FocusedName();

// A key pressed and released on the focused control, `times` over.
void Press(Qt::Key key, int times = 1);

// Text typed into the focused control.
void Type(const QString& text);

// Presses the key until `reached` holds; fails, naming `what`, when that takes more than `most`
// presses.
void PressUntil(Qt::Key key, const std::function<bool()>& reached, int most, const QString& what);

// Tab, or Shift+Tab for `BackTabTo`, until the control has the focus, in at most `most` presses.
void TabTo(const QWidget* control, int most);
void BackTabTo(const QWidget* control, int most);
