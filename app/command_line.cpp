/*
 * Reads the program's own options with CLI11 and lets everything else pass, then decides the
 * high-contrast appearance from the options and the environment. Parse errors, including the ones
 * CLI11 raises for --help and --version, are caught. Their exit code goes into ExitStatus, which
 * main checks before it creates any window.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

#include "model/common/program_version.h"
#include "model/control/session_folder_rule.h"

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CLI::App app{
      "Vostrelin: a teaching simulator of fluorescence lifetimes measured by "
      "time-correlated single-photon counting.",
      "vostrelin"};
  app.footer(
      "A first argument S (exactly) starts the supervisor's session file creation; anything "
      "else, or nothing, starts session control for students.");
  app.set_version_flag("--version", std::string("vostrelin ") + ProgramVersion);
  app.allow_extras();  // the supervisor switch and Qt's options (-platform, -style, ...)

  CommandLine commandLine;
  app.add_option("--sessions", commandLine.SessionFolder, SessionFolderHelp)->type_name("DIR");
  app.add_flag("--home", commandLine.HomeSessions,
               "Use ~/Vostrelin/Sessions even when ./Sessions exists (the menu entries do)");
  app.add_flag("--high-contrast", commandLine.HighContrast,
               std::string("Show the screens in high contrast (also chosen by ") +
                   HighContrastVariable + " set to anything but 0)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // app.exit prints the help, version or error text and returns the code: 0 for --help and
    // --version, non-zero for a bad option.
    commandLine.ExitStatus = app.exit(error);
  }
  return commandLine;
}

bool WantsHighContrast(const CommandLine& commandLine, const char* variableValue) {
  // Any value other than exactly "0", such as "00" or "no", turns high contrast on.
  return commandLine.HighContrast ||
         (variableValue != nullptr && std::string_view(variableValue) != "0");
}
