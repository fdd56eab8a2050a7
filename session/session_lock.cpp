#include "session/session_lock.h"

#include <fcntl.h>
#include <pwd.h>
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

#include "session/file_replacement.h"
#include "session/local_process.h"
#include "session/session_names.h"

namespace {

using Seconds = std::chrono::seconds;

// A lock file holds six short lines; anything larger is no lock of this program.
constexpr std::size_t MaxLockFileSize = 4096;
// Host and user names as written and shown.
constexpr std::size_t MaxNameLength = 64;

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

std::string ThisComputer() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return "unknown";
  const std::string clean = CleanName(name.data());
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

// A lock that names nobody, as old as the file.
LockHolder Nobody(const std::string& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  LockHolder nobody;
  if (!error)
    nobody.Taken = nobody.Refreshed =
        std::chrono::time_point_cast<LockClock::duration>(std::chrono::file_clock::to_sys(written));
  return nobody;
}

bool IsOurs(const std::string& path, const LockHolder& me) {
  const auto holder = ReadLock(path);
  return holder && holder->SameHolder(me);
}

}  // namespace

std::string LockPath(const std::string& folder, std::string_view reference) {
  return SessionPath(folder, reference, SessionFileExtension) + ".lock";
}

LockHolder ThisProgram(LockClock::time_point now) {
  const auto seconds = std::chrono::time_point_cast<Seconds>(now);
  return {ThisComputer(), ThisUser(), static_cast<long>(::getpid()), seconds, seconds, NewTag()};
}

std::string LockText(const LockHolder& holder) {
  return "computer=" + holder.Computer + "\nuser=" + holder.User +
         "\nprocess=" + std::to_string(holder.Process) +
         "\ntaken=" + std::to_string(SecondsOf(holder.Taken)) +
         "\nrefreshed=" + std::to_string(SecondsOf(holder.Refreshed)) + "\ntag=" + holder.Tag +
         "\n";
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
                    CleanName(values["tag"])};
}

std::optional<LockHolder> ReadLock(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return Nobody(path);
  }
  std::string text(MaxLockFileSize + 1, '\0');
  std::size_t read = 0;
  while (read < text.size()) {
    const ssize_t count = ::read(file, text.data() + read, text.size() - read);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    read += static_cast<std::size_t>(count);
  }
  ::close(file);
  text.resize(read);
  const auto holder = read > MaxLockFileSize ? std::nullopt : ReadLockText(text);
  return holder ? *holder : Nobody(path);
}

Staleness StalenessOf(const LockHolder& holder, LockClock::time_point now) {
  if (now - holder.Refreshed > StaleLockAge) return Staleness::NotRefreshed;
  if (holder.Computer == ThisComputer() && LocalProcessIsGone(holder.Process))
    return Staleness::ProcessGone;
  return Staleness::Fresh;
}

LockAttempt TakeLock(const std::string& path, const LockHolder& me, LockClock::time_point now) {
  // A lock removed between a failed creation and its reading is tried for once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0) {
      const bool written = WriteAll(file, LockText(me)) && ::fsync(file) == 0;
      if (::close(file) == 0 && written) return {LockTaking::Taken};
      ::unlink(path.c_str());
      return {};
    }
    if (errno != EEXIST) return {};
    if (const auto holder = ReadLock(path))
      return {LockTaking::Held, *holder, StalenessOf(*holder, now)};
  }
  return {};
}

bool TakeOverLock(const std::string& path, const LockHolder& me, LockClock::time_point now) {
  const auto holder = ReadLock(path);
  if (!holder) return TakeLock(path, me, now).Result == LockTaking::Taken;
  if (StalenessOf(*holder, now) == Staleness::Fresh) return false;
  // Of two programs taking over at one moment, the one whose file was renamed last holds it.
  return ReplaceFileWith(path, LockText(me)) && IsOurs(path, me);
}

bool RewriteLock(const std::string& path, const LockHolder& me) {
  return ReplaceFileWith(path, LockText(me));
}

void ReleaseLock(const std::string& path, const LockHolder& me) {
  if (IsOurs(path, me)) ::unlink(path.c_str());
}

std::optional<LockHolder> OpenHolder(const std::string& folder, std::string_view reference,
                                     LockClock::time_point now) {
  auto holder = ReadLock(LockPath(folder, reference));
  if (!holder || StalenessOf(*holder, now) != Staleness::Fresh) return {};
  return holder;
}
