#pragma once

// The program's flags beside the session record; never saved. Both false at start-up.
struct ProgramState {
  bool SupervisorMode = false;  // started with the supervisor switch
  bool LoggedIn = false;        // a student passed the password test in this run
};
