#pragma once

#include <functional>
#include <string>
#include <string_view>

struct TSessionRecord;

// The student's two login steps at session control: first the session reference, which loads
// the session file of that name, then the password stored in it.

// Where the login stands; it decides which of the two login fields takes typing.
enum class LoginStep { Reference, Password, LoggedIn };

constexpr const char* InvalidSessionMessage = "Invalid session.";
constexpr const char* InvalidPasswordMessage = "Invalid password.";

// What one login step decided: whether it passed, a note for the program log and a message to
// show the student (empty: none).
struct LoginStepResult {
  bool Passed = false;
  std::string Note;
  std::string Message;
};

// Reads the session file of a reference into the record; a file that cannot be loaded leaves
// the record as it was.
using SessionLoader = std::function<void(TSessionRecord& record, std::string_view reference)>;

// Step 1: loads the typed reference's session into the record and passes only when the loaded
// record holds exactly the typed reference. A reference left in the record by an earlier load
// never matches, and an empty reference never passes.
LoginStepResult EnterReference(TSessionRecord& record, std::string_view typed,
                               const SessionLoader& load);

// Step 2: passes when the typed password equals the stored one (case-sensitive; an empty
// password is typed as nothing). May be retried without limit.
LoginStepResult EnterPassword(const TSessionRecord& record, std::string_view typed);
