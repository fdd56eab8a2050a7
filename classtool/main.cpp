#include <CLI/CLI.hpp>
#include <iostream>

#include "model/common/program_version.h"
#include "model/control/session_folder_rule.h"

// vostrelin-class create ROSTER.csv [options] | vostrelin-class mark [options]
int main(int argc, char* argv[]) {
  CLI::App app{"Vostrelin class tools: create a class of sessions from a roster, mark a class."};
  app.set_version_flag("--version", std::string("vostrelin-class ") + ProgramVersion);
  app.require_subcommand(1);

  std::string sessionFolder;  // empty: the rule of session_folder_rule.h
  CLI::App* create = app.add_subcommand("create", "Create one session file per roster row.");
  std::string roster;
  create->add_option("ROSTER", roster, "The roster, CSV with a header row")->required();
  create->add_option("--sessions", sessionFolder, SessionFolderHelp)->type_name("DIR");

  CLI::App* mark = app.add_subcommand("mark", "Mark every session file in a folder.");
  mark->add_option("--sessions", sessionFolder, SessionFolderHelp)->type_name("DIR");

  CLI11_PARSE(app, argc, argv);
  if (const std::string problem = SettleSessionFolder(sessionFolder, false); !problem.empty()) {
    std::cerr << "vostrelin-class: " << problem << "\n";
    return 1;
  }
  return 1;  // neither job is built yet
}
