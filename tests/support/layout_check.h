#pragma once

#include <QStringList>
#include <QWidget>
#include <span>

#include "screens/shell/form_controls.h"

// What a screen's layout table cannot say by itself, checked on the built form: every control
// of the table stands where the table puts it and inside its parent, no two controls of one
// parent overlap (a bevel may only frame controls whole), and every caption fits its control in
// the control's font. One line per problem; none when the layout is sound.
QStringList LayoutProblems(const QWidget& form, std::span<const ControlPlace> layout);
