#include "model/control/session_folder_rule.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "session/session_folder.h"

namespace fs = std::filesystem;

namespace {

std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Creates and removes a probe file: the only sure test that sessions can be saved there
// (permissions, read-only mounts, a shared folder of another user).
bool CanCreateFileIn(const fs::path& folder) {
  const fs::path probe = folder / ".vostrelin-write-check";
  const bool created = std::ofstream(probe).is_open();
  std::error_code ignored;
  fs::remove(probe, ignored);
  return created;
}

}  // namespace

SessionFolderChoice ChooseSessionFolder(const SessionFolderSources& sources) {
  if (!sources.Option.empty()) return {sources.Option, false};
  if (!sources.Environment.empty()) return {sources.Environment, false};
  if (sources.WorkingFolderHasSessions && !sources.PreferHome) return {WorkingSessionFolder, false};
  if (sources.Home.empty()) return {WorkingSessionFolder, false};
  return {(fs::path(sources.Home) / "Vostrelin" / "Sessions").string(), true};
}

std::string PrepareSessionFolder(const SessionFolderChoice& choice, FolderUse use) {
  const std::string hint =
      " Name another with --sessions DIR or " + std::string(SessionFolderVariable) + ".";
  const fs::path folder(choice.Folder);
  std::error_code error;
  if (choice.Create) fs::create_directories(folder, error);
  if (error) return "The sessions folder " + choice.Folder + " could not be created." + hint;
  if (!fs::exists(folder, error))
    return "The sessions folder " + choice.Folder + " does not exist." + hint;
  if (!fs::is_directory(folder, error)) return choice.Folder + " is not a folder." + hint;
  if (use == FolderUse::Saving && !CanCreateFileIn(folder))
    return "No file can be created in the sessions folder " + choice.Folder + "." + hint;
  return "";
}

SettledSessionFolder SettleSessionFolder(const std::string& option, bool preferHome,
                                         FolderUse use) {
  std::error_code error;
  const SessionFolderSources sources{option, EnvironmentText(SessionFolderVariable), preferHome,
                                     fs::is_directory(WorkingSessionFolder, error),
                                     EnvironmentText("HOME")};
  const SessionFolderChoice choice = ChooseSessionFolder(sources);
  return {choice.Folder, PrepareSessionFolder(choice, use)};
}
