#pragma once

#include <QObject>
#include <initializer_list>
#include <utility>

// Connects the same signal of several controls, each to its own handler on the form:
//   ConnectEach(this, &QPushButton::clicked, {{Button1, &TFRMXX::Button1Click}, ...});
// The signal's arguments are not passed on; a handler takes none.
template <typename Form, typename Control, typename... SignalArguments>
void ConnectEach(Form* form, void (Control::*signal)(SignalArguments...),
                 std::initializer_list<std::pair<Control*, void (Form::*)()>> wiring) {
  for (const auto& [control, handler] : wiring) QObject::connect(control, signal, form, handler);
}
