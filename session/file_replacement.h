#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "session/file_calls.h"
#include "session/save_failure.h"

// A file everyone may read and write, as the umask allows (sessions, notebooks, reports).
constexpr mode_t SharedFileMode = 0666;
// A file only its owner may read or write: the supervisor's answers (the class key, the marks).
constexpr mode_t OwnerOnlyFileMode = 0600;

// What a replacement is told beyond its bytes.
struct ReplaceOptions {
  // Clear the drafts a killed program left beside the target (ClearStaleDrafts). That lists the
  // whole folder, a cost on a share with hundreds of sessions: writers that come often (a lock's
  // refresh, every save but a run's first) leave it out.
  bool ClearDrafts = true;
  // Asked once the draft is on the disk, just before the rename: false withholds the
  // replacement (the draft is removed, the target stays as it was, SaveFailure::Withheld).
  std::function<bool()> MayRename{};
};

// Creates or replaces the file at the path with the bytes, so that no reader ever sees a half-
// written file and a power cut leaves the previous file or the new one, whole: the bytes go to a
// new draft beside the target (session/drafts.h), which is written, flushed to the disk and
// closed, and only then renamed over the target; the folder is flushed last, so that the new
// name is on the disk too. Drafts of the same target that a killed program left behind are
// cleared on the way. On a failure before the rename the draft is removed and the target stays
// as it was; a folder that cannot be flushed after the rename fails the call too, with the new
// file in place, so that the caller saves again. A file the user has made read-only is never
// replaced, and no existing file is ever used as the draft. True when the file now holds the
// bytes, on the disk; else why not (save_failure.h), from the call that failed. The new file is
// made with the mode (less the process's umask) from the start, never widened or narrowed after
// it holds the bytes.
SaveResult ReplaceFileWith(const std::string& path, std::string_view bytes,
                           const FileCalls& calls = RealFileCalls(), mode_t mode = SharedFileMode,
                           const ReplaceOptions& options = {});
