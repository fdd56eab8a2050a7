#pragma once

#include <QStringList>
#include <QWidget>
#include <span>

// What assistive technology says for one control of a form, found by its declared name. The
// name says what the control is, the description what the student needs beside it: a field's
// range and unit, what a button does. An empty name leaves the control its own caption, or the
// label given here, which then names it (the label's buddy; the label is what a screen reader
// reads for a drop-down list). A row may also rename a label that names a control.
// Each screen keeps its rows in its own table (tfrmXX_names.h); a new control needs a row there
// unless its caption alone tells a listener what it is and does.
struct AccessibleText {
  const char* Control;
  const char* Name = "";
  const char* Description = "";
  const char* Label = "";  // the declared name of the label that names the control
};

// Gives every control of the table its texts. A name the form lacks is passed over; the
// accessibility test reports it (MissingControls). An up-down's arrows are named after it.
void NameControls(QWidget* form, std::span<const AccessibleText> table);

// The controls and labels of the table that the form lacks; empty when it has them all.
QStringList MissingControls(const QWidget& form, std::span<const AccessibleText> table);
