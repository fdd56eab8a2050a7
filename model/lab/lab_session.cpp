/*
 * Keeps one session's record, its file and its notebook in step under a file lock. Each save first
 * asks SaveRefusal whether the lock still names this program. It then renews an old confirmation
 * under lockGuard_. Finally, ::SaveSession calls back through MayRename to check the lock once
 * more just before its rename. Only a successful save lets AppendWaiting release the queued
 * notebook lines.
 */
#include "model/lab/lab_session.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "catalogue/catalogue_limits.h"
#include "model/notebook/notebook_file.h"
#include "session/lock_messages.h"
#include "session/session_file.h"

// Session is declared after record_, so it binds to the record made here; reordering those members
// would bind it before the record exists.
LabSession::LabSession(std::string folder, LabSessionCalls calls)
    : folder_(std::move(folder)),
      record_(std::make_unique<TSessionRecord>()),
      calls_(std::move(calls)),
      Session(*record_) {}

LabSession::~LabSession() {
  ReleaseLock();
}

bool LabSession::LoadSession(std::string_view reference) {
  // The global ::LoadSession does the reading; the scope prefix is needed because this member has
  // the same name.
  if (!::LoadSession(folder_, Session, reference, InstalledCatalogueLimits())) return false;
  // A freshly loaded record matches its file, so nothing is unsaved, and the lines queued for the
  // previous record are dropped.
  unsaved_ = false;
  waiting_.clear();
  return true;
}

bool LabSession::LoadReadOnly(std::string folder, std::string_view reference) {
  // The old folder is kept so that a failed load can put it back, leaving the object unchanged.
  std::string before = std::exchange(folder_, std::move(folder));
  if (!LoadSession(reference)) {
    folder_ = std::move(before);
    return false;
  }
  // The release comes only after a successful load, so a failed read-only open keeps any lock
  // already held. ReadOnly is set after it, because ReleaseLock sets Unlocked.
  ReleaseLock();
  OpenReadOnly();
  return true;
}

void LabSession::ResetSession() {
  ::ResetSession(Session);
}

CommitOutcome LabSession::SaveSession() {
  // This check runs outside the guard, because SaveRefusal takes lockGuard_ itself.
  if (std::optional<CommitOutcome> refused = Refused()) return *refused;
  ReplaceOptions options;
  {
    // The guard is held across the renewal, so the keep-alive thread cannot change confirmed_ or
    // access_ in between.
    const std::lock_guard guard(lockGuard_);
    if (std::optional<CommitOutcome> refused = RenewForSave()) return *refused;
    // Drafts are looked for only on the first save after the lock is taken; draftsCleared_ is set
    // once a save succeeds.
    options.ClearDrafts = !draftsCleared_;
  }
  std::string withheld;
  // ::SaveSession calls this once the draft is written. withheld carries the lock's problem out;
  // an empty string lets the rename go on.
  options.MayRename = [this, &withheld] {
    const std::lock_guard guard(lockGuard_);
    withheld = CheckBeforeRename();
    return withheld.empty();
  };
  const SaveResult saved = ::SaveSession(folder_, Session, calls_.Files, options);
  // Withheld means MayRename stopped the rename. A lock found taken over leaves unsaved_ as it
  // was; any other cause goes through Unsure, which sets it.
  if (saved.Failure == SaveFailure::Withheld) {
    if (Access() == SessionAccess::TakenOver)
      return {.RecordFailed = true, .Refusal = std::move(withheld)};
    return Unsure(withheld);
  }
  // On failure, unsaved_ makes Note hold its lines back until a later save succeeds.
  unsaved_ = !saved;
  if (!saved) return {.RecordFailed = true, .Cause = saved.Failure};
  draftsCleared_ = true;
  return AppendWaiting();
}

CommitOutcome LabSession::Commit(const NotebookEntry& line) {
  // A refused commit keeps no line: nothing of it will ever be written.
  if (std::optional<CommitOutcome> refused = Refused()) return *refused;
  // The line is queued behind any earlier lines still waiting, so a failed save keeps it for the
  // next successful one.
  waiting_.push_back(line);
  return SaveSession();
}

CommitOutcome LabSession::Note(const NotebookEntry& line) {
  if (std::optional<CommitOutcome> refused = Refused()) return *refused;
  waiting_.push_back(line);
  // While unsaved, the line only waits, so it is never written ahead of lines for work the file
  // lacks.
  return unsaved_ ? CommitOutcome{} : AppendWaiting();
}

CommitOutcome LabSession::AppendWaiting() {
  const std::string reference = Session.SessionReference.Text();
  // Each line is removed only after it is appended. On a failure it stays at the front and is
  // retried first next time.
  for (; !waiting_.empty(); waiting_.pop_front()) {
    if (!AppendToNotebook(folder_, reference, waiting_.front())) {
      // notebookFailed_ is never reset, so only the first failure in the object's life reports
      // FirstNotebookFailure.
      const bool first = !std::exchange(notebookFailed_, true);
      return {.NotebookFailed = true, .FirstNotebookFailure = first};
    }
  }
  return {};
}

LockAttempt LabSession::OpenLocked(std::string_view reference, LockClock::time_point now) {
  const std::lock_guard guard(lockGuard_);
  lockPath_ = LockPath(folder_, reference);
  shownReference_ = Utf8FromLatin1(reference);
  const LockHolder me = ThisProgram(now);
  // The boot clock is read before TakeLock, so confirmed_ is never later than the moment the lock
  // was written.
  const auto asked = calls_.BootClock();
  LockAttempt attempt = TakeLock(lockPath_, me);
  if (attempt.Result == LockTaking::Taken) {
    access_ = SessionAccess::Locked;
    me_ = me;
    confirmed_ = asked;
    draftsCleared_ = false;  // the first save looks for drafts a killed program left
  }
  // other_ is set whatever the result, so the holder named by a Held attempt is kept for later
  // messages.
  other_ = attempt.Holder;
  return attempt;
}

void LabSession::OpenReadOnly() {
  const std::lock_guard guard(lockGuard_);
  access_ = SessionAccess::ReadOnly;
}

bool LabSession::TakeOver(LockClock::time_point now) {
  const std::lock_guard guard(lockGuard_);
  const LockHolder me = ThisProgram(now);
  const auto asked = calls_.BootClock();
  // When the takeover fails, access_, me_ and confirmed_ are left as they were.
  if (!TakeOverLock(lockPath_, me)) return false;
  access_ = SessionAccess::Locked;
  me_ = me;
  confirmed_ = asked;
  draftsCleared_ = false;
  return true;
}

void LabSession::RefreshLock(LockClock::time_point now) {
  const std::lock_guard guard(lockGuard_);
  // Only a held lock is refreshed. ConfirmLock's message is dropped here; a lost lock shows in
  // access_ through LostTo.
  if (access_ == SessionAccess::Locked) ConfirmLock(now);
}

void LabSession::ReleaseLock() {
  const std::lock_guard guard(lockGuard_);
  // Only a Locked session has a lock of its own to remove; ReadOnly and TakenOver keep their
  // access.
  if (access_ != SessionAccess::Locked) return;
  ::ReleaseLock(lockPath_, me_);
  access_ = SessionAccess::Unlocked;
}

SessionAccess LabSession::Access() const {
  const std::lock_guard guard(lockGuard_);
  return access_;
}

LockReading LabSession::ReadLockAgain() const {
  const LockReading first = ReadLock(lockPath_, calls_.LockRead);
  // Only an Unreadable first reading is retried, and only once; any other state is used as read.
  return first.State == LockState::Unreadable ? ReadLock(lockPath_, calls_.LockRead) : first;
}

std::string LabSession::ConfirmLock(LockClock::time_point now) {
  // Confirmed as of the moment before the lock was read: the time counts from there.
  const auto asked = calls_.BootClock();
  LockHolder refreshed = me_;
  refreshed.Refreshed = std::chrono::time_point_cast<std::chrono::seconds>(now);
  const LockReading lock = ReadLockAgain();
  const std::string name = LockName();
  switch (lock.State) {
    case LockState::Named:
      if (lock.NamesAnother(me_)) return LostTo(lock.Holder);
      // A failed rewrite is reported with EIO as its cause, and me_ and confirmed_ stay unchanged.
      if (!RewriteLock(lockPath_, refreshed)) return LockNotMadeCause(folder_, name, EIO);
      break;
    case LockState::Unreadable:
      return LockUnreadableCause(name, lock.Error);
    case LockState::Absent:
    case LockState::NotALock: {
      // Removed by hand, or a stray file in its place: taken again, exclusively.
      const LockAttempt again = TakeLock(lockPath_, refreshed);
      if (again.Result == LockTaking::Failed) return again.Cause;
      if (again.Result == LockTaking::Held) {
        // A lock that is held but whose holder cannot be named is reported as unreadable, with
        // EAGAIN.
        if (!again.Holder.NamesSomeone()) return LockUnreadableCause(name, EAGAIN);
        return LostTo(again.Holder);
      }
      break;
    }
  }
  // These are updated only on success, so every failing path above keeps the last confirmation.
  me_ = refreshed;
  confirmed_ = asked;
  return {};
}

std::optional<CommitOutcome> LabSession::RenewForSave() {
  // Nothing is done unless the session is Locked and its confirmation is older than LockRenewAge.
  // For example, a lock confirmed 90 s ago lets the save go on untouched.
  if (access_ != SessionAccess::Locked || calls_.BootClock() - confirmed_ <= LockRenewAge)
    return std::nullopt;
  std::string unsure = ConfirmLock(LockClock::now());
  if (unsure.empty()) return std::nullopt;
  if (access_ == SessionAccess::TakenOver)
    return CommitOutcome{.RecordFailed = true, .Refusal = std::move(unsure)};
  // Not renewed, but confirmed recently enough: the check before the rename decides.
  if (calls_.BootClock() - confirmed_ <= LockLeaseAge) return std::nullopt;
  return Unsure(unsure);
}

std::string LabSession::CheckBeforeRename() {
  if (access_ != SessionAccess::Locked) return {};
  const LockReading lock = ReadLockAgain();
  switch (lock.State) {
    case LockState::Named:
      if (lock.NamesAnother(me_)) return LostTo(lock.Holder);
      break;
    case LockState::Unreadable:
      return LockUnreadableCause(LockName(), lock.Error);
    case LockState::Absent:
    case LockState::NotALock:
      // An empty result from ConfirmLock lets the rename go on at once, skipping the age check
      // below, since the lock was just confirmed.
      return ConfirmLock(LockClock::now());  // taken again, exclusively
  }
  // No other program may judge the lock stale before StaleLockAge has passed since it was last
  // written: while its confirmation is younger than half that, the rename is safe.
  if (calls_.BootClock() - confirmed_ > LockLeaseAge) return LockNotConfirmedCause;
  return {};
}

std::string LabSession::LockName() const {
  return std::filesystem::path(lockPath_).filename().string();
}

std::string LabSession::LostTo(const LockHolder& taker) {
  // From here on every save is refused, until TakeOver or OpenLocked sets Locked again.
  access_ = SessionAccess::TakenOver;
  other_ = taker;
  return TakenOverRefusal(shownReference_, other_);
}

CommitOutcome LabSession::Unsure(const std::string& cause) {
  // The record is marked unsaved, so Note holds its lines until a save succeeds.
  unsaved_ = true;
  return {.RecordFailed = true, .Refusal = LockUnsureRefusal(shownReference_, cause)};
}

std::optional<CommitOutcome> LabSession::Refused() {
  std::string refusal = SaveRefusal();
  if (refusal.empty()) return std::nullopt;
  return CommitOutcome{.RecordFailed = true, .Refusal = std::move(refusal)};
}

std::string LabSession::SaveRefusal() {
  const std::lock_guard guard(lockGuard_);
  if (access_ == SessionAccess::Locked) {
    // Only a lock naming another program was taken over: one that cannot be read, or is gone,
    // is left to the save, which makes sure of it before its rename.
    if (const LockReading lock = ReadLockAgain(); lock.NamesAnother(me_)) LostTo(lock.Holder);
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
