#pragma once

#include <string>
#include <string_view>

// Where the session files live. In order: the folder named by --sessions DIR; else the one named
// by the environment variable VOSTRELIN_SESSIONS; else "Sessions" under the working directory
// when it exists there (unless --home asks for the home folder, as the menu entries do); else
// Vostrelin/Sessions in the user's home folder, created on first start. Folders named by the
// option or the variable are never created: a mistyped or unmounted shared folder is reported
// instead of being replaced by an empty one.
//
// A folder named by the option or the variable may hold "%u", the user's login name, so that one
// line in /etc/environment (VOSTRELIN_SESSIONS=/srv/lab/Sessions/%u) gives each student a folder
// of their own. A student's program uses the folder with the login put in; the supervisor's
// (supervisor mode, the class view, vostrelin-class) takes the folder above the part that holds
// "%u" as the class, whose subfolders it reads.

// One line for --help of every program that takes the option.
constexpr const char* SessionFolderHelp =
    "The sessions folder (default: $VOSTRELIN_SESSIONS, else ./Sessions when it exists, else "
    "~/Vostrelin/Sessions, created when missing)";

constexpr const char* SessionFolderVariable = "VOSTRELIN_SESSIONS";
constexpr std::string_view LoginPlaceholder = "%u";

// Whose folder is asked for: a student's own, or the supervisor's whole class.
enum class FolderUse { Own, Class };

// The folder for the use: for Own, every "%u" replaced by the login (left as it is without one,
// so that the folder is reported missing); for Class, the folder above the part holding the
// first "%u". A folder without "%u" is the same for both.
std::string FolderForUse(const std::string& folder, FolderUse use, const std::string& login);

// What decides the folder, as found at start. Empty texts count as not given.
struct SessionFolderSources {
  std::string Option;       // --sessions DIR
  std::string Environment;  // VOSTRELIN_SESSIONS
  bool PreferHome = false;  // --home: the home folder even when ./Sessions exists
  bool WorkingFolderHasSessions = false;
  std::string Home;  // the user's home folder (HOME)
  FolderUse Use = FolderUse::Own;
  std::string Login;  // the user's login name, for "%u"
};

struct SessionFolderChoice {
  std::string Folder;
  bool Create = false;  // made, with its parents, when missing
};

// The folder to use. Without a home folder the last resort is "Sessions", which must exist.
SessionFolderChoice ChooseSessionFolder(const SessionFolderSources& sources);

// What a run does in the folder: saving needs a file to be creatable there; marking only reads,
// and a supervisor often may only read the students' folder.
enum class FolderAccess { Saving, Reading };

// Creates the chosen folder when asked and checks that it is a folder and, for saving, that a
// file can be made in it. Empty when it is ready, else a message for the user that names the
// folder.
std::string PrepareSessionFolder(const SessionFolderChoice& choice,
                                 FolderAccess access = FolderAccess::Saving);

// The folder a run uses, or why there is none.
struct SettledSessionFolder {
  std::string Folder;
  std::string Problem;  // empty when the folder is ready, else the message for the user
};

// Reads the sources from this process (environment, working directory, the login name of its
// user), chooses and prepares the folder for the run.
SettledSessionFolder SettleSessionFolder(const std::string& option, bool preferHome,
                                         FolderUse use = FolderUse::Own,
                                         FolderAccess access = FolderAccess::Saving);
