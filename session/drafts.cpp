#include "session/drafts.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <system_error>

#include "session/local_process.h"
#include "session/this_computer.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DraftMark = ".part";

// A draft is written, flushed and renamed within seconds; one left untouched this long belongs
// to a program that was killed, or whose computer went off, before its rename.
constexpr auto StaleDraftAge = std::chrono::minutes(10);

std::string RandomTag() {
  char tag[9];
  std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(std::random_device()()));
  return tag;
}

}  // namespace

std::string NewDraftPath(const std::string& target) {
  return target + std::string(DraftMark) + "-" + ThisBootTag() + "-" + std::to_string(::getpid()) +
         "-" + RandomTag();
}

bool IsDraftOf(std::string_view targetName, std::string_view name) {
  // After the draft mark: nothing or 1..99 (earlier versions), or -host-process-tag.
  static const std::regex draftEnding("([1-9][0-9]?)?|-[A-Za-z0-9_-]+-[0-9]+-[0-9a-f]{8}");
  if (targetName.empty() || !name.starts_with(targetName)) return false;
  const std::string_view rest = name.substr(targetName.size());
  if (!rest.starts_with(DraftMark)) return false;
  const std::string_view ending = rest.substr(DraftMark.size());
  return std::regex_match(ending.begin(), ending.end(), draftEnding);
}

namespace {

// A draft named (NewDraftPath) for this computer, this boot of it, and a process that has ended:
// its program was killed before its rename, and nothing will ever write it again, whatever its age.
bool IsDraftOfEndedProgram(const std::string& name) {
  const std::size_t tagStart = name.rfind('-');
  if (tagStart == std::string::npos || tagStart == 0) return false;
  const std::size_t processStart = name.rfind('-', tagStart - 1);
  if (processStart == std::string::npos) return false;
  const std::string hostEnding = "-" + ThisBootTag();
  if (!std::string_view(name).substr(0, processStart).ends_with(hostEnding)) return false;
  long long process = 0;
  const char* first = name.data() + processStart + 1;
  const char* last = name.data() + tagStart;
  const auto [end, error] = std::from_chars(first, last, process);
  return error == std::errc() && end == last && LocalProcessIsGone(process);
}

}  // namespace

void ClearStaleDrafts(const std::string& folder, std::string_view targetName,
                      const std::string& freshDraft,
                      const std::function<int(const char* path)>& remove) {
  std::error_code error;
  const fs::file_time_type now = fs::last_write_time(freshDraft, error);
  if (error) return;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!IsDraftOf(targetName, name)) continue;
    std::error_code unreadable;
    const fs::file_time_type written = fs::last_write_time(entry->path(), unreadable);
    if (IsDraftOfEndedProgram(name) || (!unreadable && now - written > StaleDraftAge))
      remove(entry->path().c_str());
  }
}
