#pragma once

#include <optional>
#include <string>

// The program's own options. Everything else on the command line passes through untouched: the
// supervisor switch (the first argument, read by the start-up screen) and Qt's own options.
struct CommandLine {
  std::string SessionFolder;  // --sessions DIR; empty when not given
  bool HomeSessions = false;  // --home
  std::optional<int>
      ExitStatus;  // set when the program should end at once (--help, --version, a bad option)
};

// Reads the options; --help and --version print to standard output, a bad option's message
// goes to standard error. Needs no window system.
CommandLine ReadCommandLine(int argc, const char* const* argv);
