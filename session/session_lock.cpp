#include "session/session_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>

#include "session/drafts.h"
#include "session/file_replacement.h"
#include "session/local_process.h"
#include "session/lock_messages.h"
#include "session/session_names.h"
#include "session/this_computer.h"

namespace {

using Seconds = std::chrono::seconds;

// A lock file holds eight short lines; anything larger is no lock of this program.
constexpr std::uint64_t MaxLockFileSize = 4096;
// Host and user names as written and shown.
constexpr std::size_t MaxNameLength = 64;
// A lock is created and then written: a damaged file this young may be one being written.
constexpr Seconds LockWritingTime{10};

// The name with every control character and '=' dropped (a line of the file holds one value),
// at most MaxNameLength bytes.
std::string CleanName(std::string_view name) {
  std::string clean;
  for (const char c : name) {
    if (clean.size() == MaxNameLength) break;
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != '=') clean += c;
  }
  return clean;
}

std::string ThisHost() {
  const std::string clean = CleanName(ThisComputer().Host);
  return clean.empty() ? "unknown" : clean;
}

std::string ThisUser() {
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_name != nullptr && found->pw_name[0] != '\0')
    return CleanName(found->pw_name);
  if (const char* user = std::getenv("USER"); user != nullptr && user[0] != '\0')
    return CleanName(user);
  return std::to_string(::geteuid());
}

std::string NewTag() {
  std::random_device random;
  char tag[17];
  std::snprintf(tag, sizeof tag, "%08x%08x", static_cast<unsigned>(random()),
                static_cast<unsigned>(random()));
  return tag;
}

long long SecondsOf(LockClock::time_point time) {
  return std::chrono::duration_cast<Seconds>(time.time_since_epoch()).count();
}

LockClock::time_point TimeOf(const timespec& stamp) {
  return LockClock::time_point(std::chrono::duration_cast<LockClock::duration>(
      Seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
}

template <typename Number>
std::optional<Number> NumberIn(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return number;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path file(path);
  return file.has_parent_path() ? file.parent_path().string() : ".";
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// What a file that is no regular file is, for the student.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "a special file";
}

LockReading NotALock(std::string kind, std::optional<LockClock::time_point> written = {}) {
  LockReading reading{LockState::NotALock};
  reading.Kind = std::move(kind);
  reading.Written = written;
  return reading;
}

LockReading Unreadable(int error) {
  LockReading reading{LockState::Unreadable};
  reading.Error = error;
  return reading;
}

bool IsOurs(const std::string& path, const LockHolder& me) {
  return ReadLock(path).Names(me);
}

// Writes `me`'s lock over what stands at the path, by a rename.
bool ReplaceWithLock(const std::string& path, const LockHolder& me) {
  return ReplaceFileWith(path, LockText(me), RealFileCalls(), SharedFileMode,
                         {.ClearDrafts = false});
}

// Creates the lock file exclusively: 0 when it now names `me`, else the errno.
int CreateLock(const std::string& path, const LockHolder& me) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) return errno;
  const bool written = WriteAll(file, LockText(me)) && ::fsync(file) == 0;
  const int error = errno;
  if (::close(file) == 0 && written) return 0;
  ::unlink(path.c_str());
  return error != 0 ? error : EIO;
}

}  // namespace

std::string LockPath(const std::string& folder, std::string_view reference) {
  return SessionPath(folder, reference, SessionFileExtension) + ".lock";
}

LockHolder ThisProgram(LockClock::time_point now) {
  const auto seconds = std::chrono::time_point_cast<Seconds>(now);
  return {ThisHost(), ThisUser(), static_cast<long>(::getpid()), seconds,
          seconds,    NewTag(),   ThisComputer().Machine,        ThisComputer().Boot};
}

std::string LockText(const LockHolder& holder) {
  return "computer=" + holder.Computer + "\nuser=" + holder.User +
         "\nprocess=" + std::to_string(holder.Process) +
         "\ntaken=" + std::to_string(SecondsOf(holder.Taken)) +
         "\nrefreshed=" + std::to_string(SecondsOf(holder.Refreshed)) + "\ntag=" + holder.Tag +
         "\nmachine=" + holder.Machine + "\nboot=" + holder.Boot + "\n";
}

std::optional<LockHolder> ReadLockText(std::string_view text) {
  std::map<std::string, std::string, std::less<>> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    values[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  const auto process = NumberIn<long>(values["process"]);
  const auto taken = NumberIn<long long>(values["taken"]);
  const auto refreshed = NumberIn<long long>(values["refreshed"]);
  const std::string& computer = values["computer"];
  if (!process || *process <= 0 || !taken || !refreshed || computer.empty() ||
      values["tag"].empty())
    return {};
  return LockHolder{CleanName(computer),
                    CleanName(values["user"]),
                    *process,
                    LockClock::time_point(Seconds(*taken)),
                    LockClock::time_point(Seconds(*refreshed)),
                    CleanName(values["tag"]),
                    CleanName(values["machine"]),
                    CleanName(values["boot"])};
}

LockReading ReadLock(const std::string& path, const ReadCall& read) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? LockReading{} : Unreadable(errno);
  if (!S_ISREG(status.st_mode)) return NotALock(KindOf(status.st_mode));
  const BoundedFile file =
      read ? ReadFileBounded(path, MaxLockFileSize, read) : ReadFileBounded(path, MaxLockFileSize);
  switch (file.State) {
    case FileRead::Missing:
      return {};
    case FileRead::Unreadable:
      return Unreadable(file.Error);
    case FileRead::NotAFile:  // put in its place since the look
      return NotALock("a special file");
    case FileRead::TooLarge:
    case FileRead::Whole:
      break;
  }
  const std::optional<LockClock::time_point> written = TimeOf(status.st_mtim);
  const auto holder = file.State == FileRead::Whole ? ReadLockText(file.Bytes) : std::nullopt;
  if (!holder) {
    LockReading damaged = NotALock("a damaged file", written);
    damaged.Holder.Taken = damaged.Holder.Refreshed = *written;  // names nobody, as old as the file
    return damaged;
  }
  LockReading reading{LockState::Named, *holder};
  reading.Written = written;
  return reading;
}

std::optional<LockClock::time_point> FolderNow(const std::string& folder) {
  // A draft's name: one that no other program uses.
  const std::string probe = NewDraftPath((std::filesystem::path(folder) / ".clock").string());
  const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file < 0) return {};
  struct stat status {};
  const bool stamped = ::fstat(file, &status) == 0;
  ::close(file);
  ::unlink(probe.c_str());
  if (!stamped) return {};
  return TimeOf(status.st_mtim);
}

Staleness StalenessOf(const LockReading& lock, std::optional<LockClock::time_point> folderNow) {
  if (lock.State == LockState::NotALock) {
    const bool beingWritten = lock.Kind == "a damaged file" && lock.Written && folderNow &&
                              *folderNow - *lock.Written < LockWritingTime;
    return beingWritten ? Staleness::Fresh : Staleness::NoLock;
  }
  if (lock.State != LockState::Named) return Staleness::Fresh;
  const LockHolder& holder = lock.Holder;
  if (folderNow && holder.Refreshed > *folderNow + LockFutureLimit) return Staleness::NoLock;
  // A process id means something only on the computer and in the boot that gave it; the boot id
  // is random at every start, so clones of one image differ in it even where their host names
  // and machine ids agree.
  const ComputerIdentity& here = ThisComputer();
  if (holder.Computer == ThisHost() && holder.Machine == here.Machine && !holder.Boot.empty() &&
      holder.Boot == here.Boot && LocalProcessIsGone(holder.Process))
    return Staleness::ProcessGone;
  if (folderNow && lock.Written && *folderNow - *lock.Written > StaleLockAge &&
      *folderNow - holder.Refreshed > StaleLockAge)
    return Staleness::NotRefreshed;
  return Staleness::Fresh;
}

LockAttempt TakeLock(const std::string& path, const LockHolder& me) {
  const std::string folder = FolderOf(path);
  std::string replaced;
  // A lock removed between a failed creation and its reading, or a stray file removed, is
  // tried for again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int error = CreateLock(path, me);
    if (error == 0) return {.Result = LockTaking::Taken, .Replaced = replaced};
    if (error != EEXIST) return {.Cause = LockNotMadeCause(folder, NameOf(path), error)};
    const LockReading lock = ReadLock(path);
    if (lock.State == LockState::Absent) continue;
    if (lock.State == LockState::Unreadable)
      return {.Cause = LockUnreadableCause(NameOf(path), lock.Error)};
    const Staleness stale = StalenessOf(lock, FolderNow(folder));
    if (stale != Staleness::NoLock)
      return {.Result = LockTaking::Held, .Holder = lock.Holder, .Stale = stale};
    replaced = lock.State == LockState::Named ? "a lock dated in the future" : lock.Kind;
    if (lock.Kind == "a folder") {
      // Only an empty folder goes: what a folder holds is someone's.
      std::error_code removal;
      if (!std::filesystem::remove(path, removal))
        return {.Cause = LockNotRemovableCause(NameOf(path), lock.Kind)};
      continue;
    }
    if (!ReplaceWithLock(path, me)) return {.Cause = LockNotRemovableCause(NameOf(path), replaced)};
    // Of two programs replacing it at one moment, the one whose file was renamed last holds it.
    const LockReading now = ReadLock(path);
    if (now.Names(me)) return {.Result = LockTaking::Taken, .Replaced = replaced};
    if (now.State == LockState::Named)
      return {.Result = LockTaking::Held, .Holder = now.Holder, .Stale = Staleness::Fresh};
  }
  return {.Cause = LockNotRemovableCause(NameOf(path), replaced.empty() ? "a file" : replaced)};
}

bool TakeOverLock(const std::string& path, const LockHolder& me) {
  const LockReading lock = ReadLock(path);
  if (lock.State == LockState::Unreadable) return false;
  if (lock.State != LockState::Named) return TakeLock(path, me).Result == LockTaking::Taken;
  if (StalenessOf(lock, FolderNow(FolderOf(path))) == Staleness::Fresh) return false;
  // Of two programs taking over at one moment, the one whose file was renamed last holds it.
  return ReplaceWithLock(path, me) && IsOurs(path, me);
}

bool RewriteLock(const std::string& path, const LockHolder& me) {
  return ReplaceWithLock(path, me);
}

void ReleaseLock(const std::string& path, const LockHolder& me) {
  // Checking and then removing the lock by its name would remove a lock another program put
  // there in between: the lock is moved to a name no other program uses, and judged there.
  const std::string aside = NewDraftPath(path);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return;
  if (IsOurs(aside, me) || ::link(aside.c_str(), path.c_str()) == 0 || errno == EEXIST) {
    // Ours, or put back under its name, or a newer lock stands there now.
    ::unlink(aside.c_str());
    return;
  }
  // A share without hard links: put back by a rename.
  std::rename(aside.c_str(), path.c_str());
}

std::optional<LockHolder> OpenHolder(const std::string& folder, std::string_view reference,
                                     LockClock::time_point now) {
  const LockReading lock = ReadLock(LockPath(folder, reference));
  if (lock.State != LockState::Named ||
      StalenessOf(lock, FolderNow(folder).value_or(now)) != Staleness::Fresh)
    return {};
  return lock.Holder;
}
