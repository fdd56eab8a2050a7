#include "model/control/login.h"

#include "session/session_record.h"

namespace {

// Upper-case entry can never produce it, so it never equals a typed reference.
constexpr std::string_view NoReference = "Dummy";

}  // namespace

LoginStepResult EnterReference(TSessionRecord& record, std::string_view typed,
                               const SessionLoader& load) {
  // A load that fails leaves the record as it was, so the reference an earlier load left behind
  // must not be there to match: only a file that really loads can pass.
  record.SessionReference.Assign(NoReference);
  load(record, typed);
  // An empty reference is never accepted, not even from a file named ".qlx".
  if (typed.empty()) record.SessionReference.Assign(NoReference);
  if (record.SessionReference.Text() != typed)
    return {false, "Invalid session reference", InvalidSessionMessage};
  return {true, {}, {}};
}

LoginStepResult EnterPassword(const TSessionRecord& record, std::string_view typed) {
  if (record.Password.Text() != typed)
    return {false, "Password test failed", InvalidPasswordMessage};
  return {true, "Password test passed", {}};
}
