#include <CLI/CLI.hpp>

#include "mark_command.h"
#include "model/common/program_version.h"

// vostrelin-class create ROSTER.csv [options] | vostrelin-class mark [options]
int main(int argc, char* argv[]) {
  CLI::App app{"Vostrelin class tools: create a class of sessions from a roster, mark a class."};
  app.set_version_flag("--version", std::string("vostrelin-class ") + ProgramVersion);
  app.require_subcommand(1);

  std::string sessionFolder = "Sessions";
  CLI::App* create = app.add_subcommand("create", "Create one session file per roster row.");
  std::string roster;
  create->add_option("ROSTER", roster, "The roster, CSV with a header row")->required();
  create->add_option("--sessions", sessionFolder, "The session folder (default: Sessions)");

  CLI::App* mark = app.add_subcommand("mark", "Mark every session file in a folder.");
  mark->add_option("--sessions", sessionFolder, "The session folder (default: Sessions)");
  std::string markFolder;
  mark->add_option("--out", markFolder, "Where marks.csv and marks.html go (default: --sessions)");

  CLI11_PARSE(app, argc, argv);
  if (mark->parsed()) return MarkClassCommand(sessionFolder, markFolder);
  return 1;  // neither job is built yet
}
