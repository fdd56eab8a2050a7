/*
 * Decides where session files live and checks that the folder can be used. SettleSessionFolder
 * gathers this process's sources: the option, VOSTRELIN_SESSIONS, whether ./Sessions exists, HOME
 * and the effective user's login. ChooseSessionFolder picks one by priority, resolving "%u"
 * through FolderForUse. PrepareSessionFolder then creates the folder only for the home default,
 * checks it, and returns a message for the user instead of failing.
 */
#include "model/control/session_folder_rule.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "session/session_folder.h"

namespace fs = std::filesystem;

namespace {

// An unset variable reads as empty, which ChooseSessionFolder treats as not given.
std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Creates and removes a probe file: the only sure test that sessions can be saved there
// (permissions, read-only mounts, a shared folder of another user).
bool CanCreateFileIn(const fs::path& folder) {
  const fs::path probe = folder / ".vostrelin-write-check";
  // The temporary stream is closed at the end of this statement, before the remove below; a failed
  // remove is ignored and does not change the result.
  const bool created = std::ofstream(probe).is_open();
  std::error_code ignored;
  fs::remove(probe, ignored);
  return created;
}

}  // namespace

std::string FolderForUse(const std::string& folder, FolderUse use, const std::string& login) {
  const std::size_t at = folder.find(LoginPlaceholder);
  if (at == std::string::npos) return folder;
  // For Class the folder is cut at the last '/' before the first "%u": "/srv/lab/Sessions/%u"
  // gives "/srv/lab/Sessions", "/%u" gives "/", and "%u/x" with no slash before it gives ".".
  if (use == FolderUse::Class) {
    const std::size_t partStart = folder.rfind('/', at);
    if (partStart == std::string::npos) return ".";
    return partStart == 0 ? "/" : folder.substr(0, partStart);
  }
  // Without a login "%u" stays in place, so the folder is later reported missing.
  if (login.empty()) return folder;
  std::string own = folder;
  // Each search resumes just past the login put in, so a login holding "%u" is not replaced again:
  // with login "ann", "/a/%u/%u" becomes "/a/ann/ann".
  for (std::size_t next = at; next != std::string::npos;
       next = own.find(LoginPlaceholder, next + login.size()))
    own.replace(next, LoginPlaceholder.size(), login);
  return own;
}

SessionFolderChoice ChooseSessionFolder(const SessionFolderSources& sources) {
  // The option wins over the variable, and neither is ever created (Create is false).
  if (!sources.Option.empty())
    return {FolderForUse(sources.Option, sources.Use, sources.Login), false};
  if (!sources.Environment.empty())
    return {FolderForUse(sources.Environment, sources.Use, sources.Login), false};
  // Without HOME, the relative "Sessions" is returned even when it is missing, and
  // PrepareSessionFolder reports it.
  if (sources.WorkingFolderHasSessions && !sources.PreferHome) return {WorkingSessionFolder, false};
  if (sources.Home.empty()) return {WorkingSessionFolder, false};
  return {(fs::path(sources.Home) / "Vostrelin" / "Sessions").string(), true};
}

std::string PrepareSessionFolder(const SessionFolderChoice& choice, FolderAccess access) {
  const std::string hint =
      " Name another with --sessions DIR or " + std::string(SessionFolderVariable) + ".";
  const fs::path folder(choice.Folder);
  std::error_code error;
  // When nothing is created, error stays clear. A folder that already exists is not an error for
  // create_directories.
  if (choice.Create) fs::create_directories(folder, error);
  if (error) return "The sessions folder " + choice.Folder + " could not be created." + hint;
  // With an error code, a failing check counts as false and yields the message instead of
  // throwing.
  if (!fs::exists(folder, error))
    return "The sessions folder " + choice.Folder + " does not exist." + hint;
  if (!fs::is_directory(folder, error)) return choice.Folder + " is not a folder." + hint;
  // Reading skips the probe, so a folder the user may only read still passes.
  if (access == FolderAccess::Saving && !CanCreateFileIn(folder))
    return "No file can be created in the sessions folder " + choice.Folder + "." + hint;
  return "";
}

SettledSessionFolder SettleSessionFolder(const std::string& option, bool preferHome, FolderUse use,
                                         FolderAccess access) {
  std::error_code error;
  // The effective user's login fills "%u". When no entry is found the login is empty and "%u"
  // stays.
  const passwd* user = ::getpwuid(::geteuid());
  // The error of the working-folder check is ignored, so a ./Sessions that cannot be examined
  // counts as absent.
  const SessionFolderSources sources{option,
                                     EnvironmentText(SessionFolderVariable),
                                     preferHome,
                                     fs::is_directory(WorkingSessionFolder, error),
                                     EnvironmentText("HOME"),
                                     use,
                                     user != nullptr ? user->pw_name : ""};
  const SessionFolderChoice choice = ChooseSessionFolder(sources);
  return {choice.Folder, PrepareSessionFolder(choice, access)};
}
