#pragma once

#include <cstdint>
#include <vector>

#include "model/classwork/roster.h"
#include "model/creation/session_creation.h"
#include "session/session_lock.h"

// Turning a roster's rows into the entries of the sessions to create, checked as the session
// file creation screen checks them, before anything is written.

// One student ready to be created: the entries as the supervisor would type them into the
// creation screen (Latin-1 texts, the reference in capitals as the reference field makes it,
// parameter texts given, drawn or the system's default as the screen shows it).
struct ClassMember {
  int Line;
  SessionEntries Entries;
  StudentContact Contact;  // as the roster gives it, for the class key
  // With a folder per student: the student's folder in the class folder, named by the login
  // (else by the reference, in UTF-8). Empty otherwise.
  std::string Folder;
  std::string Login;  // the roster's login, empty when not given
};

struct ClassChoices {
  bool Vary = false;       // draw the parameters the roster leaves empty (parameter_variation.h)
  std::uint64_t Seed = 0;  // for the draws
  bool Replace = false;    // an existing session file may be replaced
  bool FolderPerStudent = false;  // each session in a folder of its own (ClassMember::Folder)
  // When the session files' locks are judged: a session open in a program is never replaced.
  LockClock::time_point Now = LockClock::now();
};

struct CheckedRoster {
  std::vector<ClassMember> Members;
  std::vector<RosterProblem> Problems;  // every problem of every row, in line order
};

// Checks each row: reference, password and name must be Latin-1 text of at most 32 characters
// (the record's String32; nothing is cut); the system 1..SystemCount; the sub-ranges to draw
// from, when varying, inside the valid ranges; then the entries as the creation screen checks
// them (FillSessionHeader: "Invalid filename.", then the first parameter refused, in table
// order); then a reference naming the same session file as an earlier row ("reference ABC
// appears twice"), an existing session file unless replacing, and a session open in a program
// (its lock held and not stale, session/session_lock.h). An email must look like one
// (name@host.domain, no blanks), an email or student ID given on an earlier row is refused
// ("email ann@uni.example appears twice"), and a student ID or section must hold no control
// character. A login must name a folder: no "/", "\" or control character, not starting with
// ".", at most 32 characters ("login a/b cannot name a folder"). With a folder per student, each
// session file is looked for in its student's folder. The members are complete only when there
// is no problem.
CheckedRoster CheckRoster(const Roster& roster, std::string_view sessionFolder,
                          const ClassChoices& choices);
