#include "model/lab/lab_session.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "catalogue/catalogue_limits.h"
#include "model/notebook/notebook_file.h"
#include "session/lock_messages.h"
#include "session/session_file.h"

LabSession::LabSession(std::string folder)
    : folder_(std::move(folder)), record_(std::make_unique<TSessionRecord>()), Session(*record_) {}

LabSession::~LabSession() {
  ReleaseLock();
}

bool LabSession::LoadSession(std::string_view reference) {
  if (!::LoadSession(folder_, Session, reference, InstalledCatalogueLimits())) return false;
  unsaved_ = false;
  waiting_.clear();
  return true;
}

void LabSession::ResetSession() {
  ::ResetSession(Session);
}

CommitOutcome LabSession::SaveSession() {
  if (std::optional<CommitOutcome> refused = Refused()) return *refused;
  const SaveResult saved = ::SaveSession(folder_, Session);
  unsaved_ = !saved;
  if (!saved) return {.RecordFailed = true, .Cause = saved.Failure};
  return AppendWaiting();
}

CommitOutcome LabSession::Commit(const NotebookEntry& line) {
  // A refused commit keeps no line: nothing of it will ever be written.
  if (std::optional<CommitOutcome> refused = Refused()) return *refused;
  waiting_.push_back(line);
  return SaveSession();
}

CommitOutcome LabSession::Note(const NotebookEntry& line) {
  if (std::optional<CommitOutcome> refused = Refused()) return *refused;
  waiting_.push_back(line);
  return unsaved_ ? CommitOutcome{} : AppendWaiting();
}

CommitOutcome LabSession::AppendWaiting() {
  const std::string reference = Session.SessionReference.Text();
  for (; !waiting_.empty(); waiting_.pop_front()) {
    if (!AppendToNotebook(folder_, reference, waiting_.front())) {
      const bool first = !std::exchange(notebookFailed_, true);
      return {.NotebookFailed = true, .FirstNotebookFailure = first};
    }
  }
  return {};
}

LockAttempt LabSession::OpenLocked(std::string_view reference, LockClock::time_point now) {
  lockPath_ = LockPath(folder_, reference);
  shownReference_ = Utf8FromLatin1(reference);
  const LockHolder me = ThisProgram(now);
  LockAttempt attempt = TakeLock(lockPath_, me, now);
  if (attempt.Result == LockTaking::Taken) {
    access_ = SessionAccess::Locked;
    me_ = me;
  }
  other_ = attempt.Holder;
  return attempt;
}

void LabSession::OpenReadOnly() {
  access_ = SessionAccess::ReadOnly;
}

bool LabSession::TakeOver(LockClock::time_point now) {
  const LockHolder me = ThisProgram(now);
  if (!TakeOverLock(lockPath_, me, now)) return false;
  access_ = SessionAccess::Locked;
  me_ = me;
  return true;
}

void LabSession::RefreshLock(LockClock::time_point now) {
  if (access_ != SessionAccess::Locked || !SaveRefusal().empty()) return;
  LockHolder refreshed = me_;
  refreshed.Refreshed = std::chrono::time_point_cast<std::chrono::seconds>(now);
  // A lock that cannot be written now is tried again at the next refresh.
  if (RewriteLock(lockPath_, refreshed)) me_ = refreshed;
}

void LabSession::ReleaseLock() {
  if (access_ != SessionAccess::Locked) return;
  ::ReleaseLock(lockPath_, me_);
  access_ = SessionAccess::Unlocked;
}

std::optional<CommitOutcome> LabSession::Refused() {
  std::string refusal = SaveRefusal();
  if (refusal.empty()) return std::nullopt;
  return CommitOutcome{.RecordFailed = true, .Refusal = std::move(refusal)};
}

std::string LabSession::SaveRefusal() {
  if (access_ == SessionAccess::Locked) {
    const auto named = ReadLock(lockPath_);
    std::error_code error;
    // A lock gone from a folder that is gone too tells nothing: the save fails there.
    const bool lost =
        named ? !named->SameHolder(me_) : std::filesystem::is_directory(folder_, error);
    if (lost) {
      access_ = SessionAccess::TakenOver;
      other_ = named.value_or(LockHolder{});
    }
  }
  switch (access_) {
    case SessionAccess::ReadOnly:
      return ReadOnlyRefusal;
    case SessionAccess::TakenOver:
      return TakenOverRefusal(shownReference_, other_);
    case SessionAccess::Unlocked:
    case SessionAccess::Locked:
      break;
  }
  return {};
}
