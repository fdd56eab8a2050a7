#pragma once

#include <QLineEdit>
#include <functional>
#include <initializer_list>
#include <utility>

// When a typed value is taken: the one way every edit of the program commits what was typed.
enum class TCommitOn {
  Enter,          // Enter (Return or the keypad's Enter) only
  EnterOrLeaving  // Enter, or leaving the field for another control of the program
};

// Runs `commit` when the edit's text is committed as `when` says. Focus lost to a message box,
// a pop-up or another program's window commits nothing (the student has not left the field).
// Enter followed by leaving commits once, unless the student typed again in between.
void OnCommit(QLineEdit* edit, TCommitOn when, std::function<void()> commit);

// Ends the commits of every edit of the form: a form runs it as it goes, before its edits go, so
// that the focus leaving them then runs nothing of a form half destroyed.
void StopCommits(QWidget* form);

// OnCommit for several edits of a form, each committed by its own handler.
template <typename Form>
void OnCommitEach(Form* form, TCommitOn when,
                  std::initializer_list<std::pair<QLineEdit*, void (Form::*)()>> wiring) {
  for (const auto& [edit, handler] : wiring)
    OnCommit(edit, when, [form, commit = handler] { (form->*commit)(); });
}
