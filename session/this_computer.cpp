/*
 * Gathers this computer's host name, machine id and boot id once per process, and folds them into
 * a short tag for this boot that fits in a file name. ThisBootTag builds on ThisComputer, so both
 * rest on the same cached identity. BootClockNow is separate and reads the boot clock afresh at
 * every call.
 */
#include "session/this_computer.h"

#include <unistd.h>
#include <ctime>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "session/bounded_file.h"

namespace {

// An identity file holds one line of 32 or 36 characters.
constexpr std::uint64_t MaxIdentitySize = 256;

std::string FirstLineOf(const char* path) {
  const BoundedFile file = ReadFileBounded(path, MaxIdentitySize);
  // Anything but a whole read, such as a missing file, gives an empty string. Of the first line,
  // only hexadecimal digits and '-' are kept, so a trailing '\r' or any space drops out.
  if (file.State != FileRead::Whole) return {};
  std::string line;
  for (const char c : file.Bytes) {
    if (c == '\n') break;
    if (std::isxdigit(static_cast<unsigned char>(c)) || c == '-') line += c;
  }
  return line;
}

std::string HostName() {
  std::array<char, 256> name{};
  // One byte less than the buffer is passed, so the last zero from value-initialisation always
  // ends the name, even if it is cut short.
  if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "unknown";
  return name.data();
}

// FNV-1a, 64 bits: enough to tell apart the computers of one lab.
std::uint64_t Hash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace

const ComputerIdentity& ThisComputer() {
  static const ComputerIdentity identity{HostName(), FirstLineOf("/etc/machine-id"),
                                         FirstLineOf("/proc/sys/kernel/random/boot_id")};
  return identity;
}

const std::string& ThisBootTag() {
  static const std::string tag = [] {
    constexpr std::size_t ReadablePart = 20;
    const ComputerIdentity& computer = ThisComputer();
    std::string readable;
    for (const char c : computer.Host) {
      if (readable.size() == ReadablePart) break;
      readable += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    }
    // %016llx pads to exactly 16 digits; the 17th byte holds the terminating zero.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(
                      Hash(computer.Host + '\n' + computer.Machine + '\n' + computer.Boot)));
    return readable + "_" + hash;
  }();
  return tag;
}

std::chrono::nanoseconds BootClockNow() {
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
