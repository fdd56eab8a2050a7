#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>
#include <initializer_list>
#include <utility>

#include "screens/shell/form_controls.h"

// Connects the same signal of several controls, each to its own handler on the form:
//   ConnectEach(this, &QPushButton::clicked, {{Button1, &TFRMXX::Button1Click}, ...});
// The signal's arguments are not passed on; a handler takes none.
template <typename Form, typename Control, typename... SignalArguments>
void ConnectEach(Form* form, void (Control::*signal)(SignalArguments...),
                 std::initializer_list<std::pair<Control*, void (Form::*)()>> wiring) {
  for (const auto& [control, handler] : wiring) QObject::connect(control, signal, form, handler);
}

// A push button of the form that runs the form's handler when clicked, wired as it is built.
template <typename Form>
QPushButton* NewButton(const char* name, const QString& caption, Form* form,
                       void (Form::*clicked)()) {
  QPushButton* button = NewButton(name, caption, form);
  QObject::connect(button, &QPushButton::clicked, form, clicked);
  return button;
}
