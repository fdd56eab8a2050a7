#pragma once

#include <optional>
#include <string>

// The program's own options. Everything else on the command line passes through untouched: the
// supervisor switch (the first argument, read by the start-up screen) and Qt's own options.
struct CommandLine {
  std::string SessionFolder;  // --sessions DIR; empty when not given
  bool HomeSessions = false;  // --home
  bool HighContrast = false;  // --high-contrast
  std::optional<int>
      ExitStatus;  // set when the program should end at once (--help, --version, a bad option)
};

// Reads the options; --help and --version print to standard output, a bad option's message
// goes to standard error. Needs no window system.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// The environment variable that also chooses the high-contrast appearance.
inline constexpr const char* HighContrastVariable = "VOSTRELIN_HIGH_CONTRAST";

// Whether the run shows the high-contrast appearance: --high-contrast was given, or the variable
// is set to anything but "0". variableValue is the variable's value, null when it is not set.
bool WantsHighContrast(const CommandLine& commandLine, const char* variableValue);
