#pragma once

#include <string>
#include <string_view>

#include "session/session_lock.h"

// What the student and the supervisor are told about a session that another program holds. The
// reference is the session's reference as shown (UTF-8); times are the local time of this
// computer: "10:42", or "2026-12-12 10:42" on another day than `now`.

constexpr const char* ReadOnlyRefusal = "This session is open read-only: nothing is saved.";

// Who holds the lock and since when: "on computer LAB-07 (user anna) since 10:42", or "in
// another program since 10:42" for a lock that names nobody.
std::string HolderSince(const LockHolder& holder, LockClock::time_point now);

// The question at log-in: "Session ROAD is open on computer LAB-07 (user anna) since 10:42."
// and, on a second line, what the student may do: open it read-only, or also take it over
// when the lock is stale (saying why).
std::string OpenElsewhereQuestion(std::string_view reference, const LockHolder& holder,
                                  Staleness stale, LockClock::time_point now);

// A take-over that did not happen: the holder came back, or the lock could not be written.
std::string TakeOverFailedMessage(std::string_view reference);

// Why a program whose lock was taken over saves nothing: "Session ROAD was taken over by
// computer LAB-07 (user anna): nothing is saved."
std::string TakenOverRefusal(std::string_view reference, const LockHolder& taker);

// Why no lock could be made at all, from the errno of its creation: the cause of a failed save
// when the folder tells it ("The sessions folder takes no new file."), else "ABC.qlx.lock cannot
// be made: input/output error."
std::string LockNotMadeCause(const std::string& folder, std::string_view lockName, int error);
// "ABC.qlx.lock cannot be read: permission denied."
std::string LockUnreadableCause(std::string_view lockName, int error);
// "ABC.qlx.lock is a folder that cannot be removed."
std::string LockNotRemovableCause(std::string_view lockName, std::string_view kind);

// What stood at the lock's name and was replaced at log-in: "ABC.qlx.lock was a folder, not a
// usable lock: it has been replaced."
std::string ReplacedLockMessage(std::string_view lockName, std::string_view kind);

// The question at log-in when no lock could be taken: the cause, that the session opens
// read-only, and whether to try again (Yes) rather than open it so (No).
std::string NotLockedQuestion(std::string_view reference, std::string_view cause);

// The session file could not be read again once the lock was taken: the session is not opened.
std::string NotReadAgainMessage(std::string_view reference);

// A save that could not make sure the lock is still this program's: nothing is saved this time,
// and the student may save again. `cause` is one sentence, as the causes above.
std::string LockUnsureRefusal(std::string_view reference, std::string_view cause);
// The cause when the lock has not been confirmed for LockLeaseAge (a computer that slept, a
// share that hung).
constexpr const char* LockNotConfirmedCause =
    "This program's lock on it has not been confirmed for five minutes.";

// The creation screen's refusal to replace an open session.
std::string OpenSessionNotReplacedMessage(std::string_view reference, const LockHolder& holder,
                                          LockClock::time_point now);
