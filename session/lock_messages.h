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

// The creation screen's refusal to replace an open session.
std::string OpenSessionNotReplacedMessage(std::string_view reference, const LockHolder& holder,
                                          LockClock::time_point now);
