/*
 * Command-line entry of the class tools. CLI11 parses exactly one of two subcommands: create,
 * which fills a ClassRequest, and mark, which fills a MarkRequest. Both share the sessions folder
 * option. After parsing, the folder is settled first, since the default supervisors' group is read
 * from it. Create then runs CreateClass with a progress line, and mark is passed to
 * MarkClassCommand. Any std::exception ends in a message and status 1.
 */
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "mark_command.h"
#include "model/classwork/class_creation.h"
#include "model/common/program_version.h"
#include "model/control/session_folder_rule.h"

namespace {

// The progress line on standard error, rewritten in place.
void ShowProgress(int created, int students) {
  // The carriage return rewrites the same line on each call. A newline comes only when created
  // equals students, so later output starts on a fresh line.
  std::fprintf(stderr, "\rcreated %d of %d", created, students);
  if (created == students) std::fprintf(stderr, "\n");
}

int RunCreate(const ClassRequest& request) {
  // Warnings, problems and the progress line go to standard error. Standard output carries only
  // the folders and the summary lines.
  const ClassOutcome outcome = CreateClass(request, ShowProgress);
  for (const std::string& warning : outcome.Warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  for (const std::string& problem : outcome.Problems) std::fprintf(stderr, "%s\n", problem.c_str());
  for (const std::string& folder : outcome.Folders) std::printf("%s\n", folder.c_str());
  // Creating nothing is a failure whatever else was reported.
  if (outcome.Created == 0) {
    std::fprintf(stderr, "no session file written\n");
    return 1;
  }
  std::printf("created %d of %d session files in %s; key in %s\n", outcome.Created,
              outcome.Students, request.SessionFolder.c_str(), outcome.KeyPath.c_str());
  if (outcome.RubricWritten)
    std::printf("default rubric written to %s\n", outcome.RubricPath.c_str());
  // The seed is printed only with --vary, so the same draws can be repeated by passing it back
  // with --seed.
  if (request.Vary)
    std::printf("parameters drawn with --seed %llu\n",
                static_cast<unsigned long long>(outcome.Seed));
  // Some sessions created but not a complete class still exits with 1.
  return outcome.Complete() ? 0 : 1;
}

// The class folder for the job, or the message why there is none: the folder above a student's
// own ("%u"). A folder named for a new class is made by the creation itself, once the roster has
// passed its checks; marking only reads the folder.
SettledSessionFolder SettleFolderFor(bool creating, const std::string& option) {
  // Create with a named folder skips settling and returns an empty problem.
  if (creating && !option.empty()) return {FolderForUse(option, FolderUse::Class, ""), ""};
  // Otherwise an empty option follows SettleSessionFolder's rule. Create checks the folder for
  // saving, mark for reading.
  return SettleSessionFolder(option, false, FolderUse::Class,
                             creating ? FolderAccess::Saving : FolderAccess::Reading);
}

// The supervisors' group when none is named: the class folder's own (a setgid folder's group),
// else this user's.
std::string DefaultSupervisors(const std::string& folder) {
  struct stat status {};
  // If stat fails, the process's real group id is used.
  const gid_t id = ::stat(folder.c_str(), &status) == 0 ? status.st_gid : ::getgid();
  const group* found = ::getgrgid(id);
  // A group with no entry is given as its number in text.
  return found != nullptr ? found->gr_name : std::to_string(id);
}

}  // namespace

// vostrelin-class create ROSTER.csv [options] | vostrelin-class mark [options]
int main(int argc, char* argv[]) try {
  CLI::App app{"Vostrelin class tools: create a class of sessions from a roster, mark a class."};
  app.set_version_flag("--version", std::string("vostrelin-class ") + ProgramVersion);
  // Exactly one subcommand is required; none, or two, is a parse error.
  app.require_subcommand(1);

  // Both subcommands' --sessions options write here.
  std::string sessionFolder;  // empty: the rule of session_folder_rule.h
  CLI::App* create = app.add_subcommand("create", "Create one session file per roster row.");
  ClassRequest request;
  // The seed is kept apart from the request, so request.Seed is set only when --seed is actually
  // given.
  std::uint64_t seed = 0;
  create->add_option("ROSTER", request.RosterPath, "The roster, CSV with a header row")->required();
  create->add_option("--sessions", sessionFolder, SessionFolderHelp)->type_name("DIR");
  CLI::Option* vary = create->add_flag("--vary", request.Vary,
                                       "Draw each student's own lifetime and activation energy");
  CLI::Option* seedOption =
      create->add_option("--seed", seed, "Seed of the draws, for a reproducible class")
          ->needs(vary);
  create->add_flag("--replace", request.Replace, "Replace existing session files");
  create->add_flag("--text-records", request.TextRecords, "Write each session's text record");
  create->add_flag("--folder-per-student", request.FolderPerStudent,
                   "Put each session in a folder of its own, SESSIONS/<login>/ (the roster's "
                   "login, else the reference): the student's, readable by the supervisors' "
                   "group, closed to others");
  // The option is kept so it can be tested for presence. Its default is filled only after the
  // folder is settled.
  CLI::Option* supervisorsOption =
      create
          ->add_option("--supervisors", request.Supervisors,
                       "The supervisors' group, which may read every student's folder (default: "
                       "the sessions folder's group)")
          ->type_name("GROUP");
  create
      ->add_option("--key", request.KeyPath,
                   "The class key, every student's true parameters, readable by you only "
                   "(default: class-key.csv beside the roster; never in the sessions folder)")
      ->type_name("FILE");

  CLI::App* mark = app.add_subcommand("mark", "Mark every session file in a folder.");
  mark->add_option("--sessions", sessionFolder, SessionFolderHelp)->type_name("DIR");
  MarkRequest marking;
  mark->add_option("--key", marking.KeyFile,
                   "The class key, beside which the marks go (default: ./class-key.csv; for an "
                   "older class, the one in the sessions folder)")
      ->type_name("FILE");
  mark->add_option("--out", marking.OutFolder,
                   "Where marks.csv and marks.html go, readable by you only (default: the class "
                   "key's folder; never the sessions folder)")
      ->type_name("DIR");
  mark->add_option("--moodle", marking.MoodleFile,
                   "Also write the grades for Moodle's grade import (CSV) to FILE")
      ->type_name("FILE");
  mark->add_option("--canvas", marking.CanvasFile,
                   "Also write the grades for Canvas' gradebook import (CSV) to FILE")
      ->type_name("FILE");
  mark->add_flag("--global-fit", marking.GlobalFit,
                 "Add each student's activation energy from a global fit of all their decays "
                 "(pile-up in the model) with its 95 % interval; takes longer, the time is "
                 "reported");

  // On --help, --version or a parse error, CLI11_PARSE returns from main itself.
  CLI11_PARSE(app, argc, argv);
  const SettledSessionFolder sessions = SettleFolderFor(create->parsed(), sessionFolder);
  if (!sessions.Problem.empty()) {
    std::fprintf(stderr, "vostrelin-class: %s\n", sessions.Problem.c_str());
    return 1;
  }
  // Option objects convert to true when the option appeared on the command line.
  if (*seedOption) request.Seed = seed;
  if (!*supervisorsOption) request.Supervisors = DefaultSupervisors(sessions.Folder);
  request.SessionFolder = sessions.Folder;
  // Without create, the only subcommand left is mark.
  if (*create) return RunCreate(request);
  marking.SessionFolder = sessions.Folder;
  return MarkClassCommand(marking);
} catch (const std::exception& error) {
  std::fprintf(stderr, "vostrelin-class: %s\n", error.what());
  return 1;
}
