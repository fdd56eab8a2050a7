#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/classwork/student_folder.h"

// Creating a whole class of sessions from a roster (roster.h): every row checked first
// (roster_check.h), then, only when no row has a problem, one session file per row made as
// the creation screen makes it (FillSessionHeader on a freshly reset record, SaveSession), its
// text record when asked, and the class key (class_key.h), readable by its owner only, with the
// default rubric (rubric_file.h) beside it unless a rubric is there already. Used by
// vostrelin-class create and by the creation screen's "Create class...".

struct ClassRequest {
  std::string SessionFolder;  // where the sessions are made
  std::string RosterPath;
  std::string KeyPath;  // empty: class-key.csv beside the roster
  bool Vary = false;
  std::optional<std::uint64_t> Seed;  // for --vary; none: a seed from the system's entropy
  bool Replace = false;  // never a session open in a program (its lock held and not stale)
  bool TextRecords = false;
  // Each session in a folder of its own, the student's (student_folder.h): <login>/, else
  // <reference>/, readable by the group Supervisors.
  bool FolderPerStudent = false;
  std::string Supervisors;
  AccountIds Accounts = SystemAccounts();
  std::chrono::system_clock::time_point Now = std::chrono::system_clock::now();  // for the locks
};

struct ClassOutcome {
  // The roster's problems ("line 7: Invalid temperature.") when any, and then nothing was
  // written; else what failed while writing.
  std::vector<std::string> Problems;
  int Students = 0;  // rows of the roster
  int Created = 0;   // session files written
  std::string KeyPath;
  std::string RubricPath;             // beside the key
  bool RubricWritten = false;         // the defaults were written there; else a rubric was kept
  std::vector<std::string> Warnings;  // the key written lies in the sessions folder
  std::uint64_t Seed = 0;             // the seed the draws used
  // With a folder per student: what each student was given (StudentFolderText), in roster order.
  std::vector<std::string> Folders;

  // Every session file, text record and the key were written.
  bool Complete() const { return Problems.empty() && Created == Students; }
};

// Called after each session file written: how many so far, of how many.
using ClassProgress = std::function<void(int created, int students)>;

// The session folder is made when missing, once the roster has passed its checks.
ClassOutcome CreateClass(const ClassRequest& request, const ClassProgress& progress);
