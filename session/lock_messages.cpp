/*
 * Builds the sentences the student and supervisor read about a session lock: who holds it and
 * since when, what may be done at log-in, and why a lock could not be made, read or removed.
 * HolderName and LocalClockText supply the pieces; SessionOpen and HolderSince join them. Each
 * cause ends in a full stop so it can be placed inside NotLockedQuestion or LockUnsureRefusal.
 * Creation errors use the folder's save-failure wording first, and otherwise the errno in words.
 */
#include "session/lock_messages.h"

#include <ctime>

#include "session/bounded_file.h"
#include "session/save_failure.h"

namespace {

// localtime_r writes into the caller's tm instead of a shared static buffer.
std::tm LocalTime(LockClock::time_point time) {
  const std::time_t seconds = LockClock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// "10:42", or "2026-12-12 10:42" when the day is not today's.
std::string LocalClockText(LockClock::time_point time, LockClock::time_point now) {
  const std::tm local = LocalTime(time);
  const std::tm today = LocalTime(now);
  // Only year and day of the year are compared: 23:59 yesterday and 00:01 today differ in tm_yday,
  // so the earlier time shows its date.
  const bool sameDay = local.tm_year == today.tm_year && local.tm_yday == today.tm_yday;
  // The longer form, "2026-12-12 10:42", is 16 characters plus the terminator, well inside 32.
  char text[32];
  std::strftime(text, sizeof text, sameDay ? "%H:%M" : "%Y-%m-%d %H:%M", &local);
  return text;
}

std::string HolderName(const LockHolder& holder) {
  // A holder that names nobody is shown without any computer or user.
  if (!holder.NamesSomeone()) return "another program";
  return "computer " + holder.Computer + " (user " + holder.User + ")";
}

std::string SessionOpen(std::string_view reference, const LockHolder& holder,
                        LockClock::time_point now) {
  return "Session " + std::string(reference) + " is open " + HolderSince(holder, now);
}

}  // namespace

std::string HolderSince(const LockHolder& holder, LockClock::time_point now) {
  // The preposition follows HolderName's two forms: "on computer LAB-07 (user anna)" but "in
  // another program".
  return (holder.NamesSomeone() ? "on " : "in ") + HolderName(holder) + " since " +
         LocalClockText(holder.Taken, now);
}

std::string OpenElsewhereQuestion(std::string_view reference, const LockHolder& holder,
                                  Staleness stale, LockClock::time_point now) {
  const char* choice = nullptr;
  switch (stale) {
    case Staleness::Fresh:
      choice = "You can open it read-only: nothing you do in it is saved.";
      break;
    case Staleness::NotRefreshed:
      // The ten minutes is fixed wording; it is not taken from the age StalenessOf compares
      // against.
      choice =
          "That program has not been heard from for ten minutes: you can take the session "
          "over, or open it read-only.";
      break;
    case Staleness::ProcessGone:
    // Both cases offer a take-over, so they share one sentence.
    case Staleness::NoLock:
      choice = "That program has ended: you can take the session over, or open it read-only.";
      break;
  }
  // The first sentence gets its full stop here, while OpenSessionNotReplacedMessage ends the same
  // opening with a colon.
  return SessionOpen(reference, holder, now) + ".\n" + choice;
}

std::string TakeOverFailedMessage(std::string_view reference) {
  return "Session " + std::string(reference) + " could not be taken over.";
}

std::string TakenOverRefusal(std::string_view reference, const LockHolder& taker) {
  return "Session " + std::string(reference) + " was taken over by " + HolderName(taker) +
         ": nothing is saved.";
}

std::string OpenSessionNotReplacedMessage(std::string_view reference, const LockHolder& holder,
                                          LockClock::time_point now) {
  return SessionOpen(reference, holder, now) + ": it cannot be replaced while it is open.";
}

std::string LockNotMadeCause(const std::string& folder, std::string_view lockName, int error) {
  // A known cause such as ENOSPC gives "The disk is full." on its own. Unknown, None and Withheld
  // give an empty text, so they fall through to the errno form.
  if (const char* cause = SaveFailureText(FailureOfWriteInto(folder, error)); cause[0] != '\0')
    return cause;
  return std::string(lockName) + " cannot be made: " + ErrorWords(error) + ".";
}

std::string LockUnreadableCause(std::string_view lockName, int error) {
  return std::string(lockName) + " cannot be read: " + ErrorWords(error) + ".";
}

std::string LockNotRemovableCause(std::string_view lockName, std::string_view kind) {
  // kind carries its own article ("a folder", "a damaged file"), as TakeLock passes it.
  return std::string(lockName) + " is " + std::string(kind) + " that cannot be removed.";
}

std::string ReplacedLockMessage(std::string_view lockName, std::string_view kind) {
  return std::string(lockName) + " was " + std::string(kind) +
         ", not a usable lock: it has been replaced.";
}

std::string NotLockedQuestion(std::string_view reference, std::string_view cause) {
  // cause sits between two sentences, so it must be a whole sentence with its stop.
  return "Session " + std::string(reference) + " cannot be locked for this program. " +
         std::string(cause) +
         "\nIt opens read-only: nothing you do in it is saved. Try to lock it again?";
}

std::string NotReadAgainMessage(std::string_view reference) {
  return "Session " + std::string(reference) +
         " could not be read again after it was locked: it is not opened.";
}

std::string LockUnsureRefusal(std::string_view reference, std::string_view cause) {
  return "Session " + std::string(reference) + " is not saved this time. " + std::string(cause) +
         "\nSave again to try once more.";
}
