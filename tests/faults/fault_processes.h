#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/session_record.h"

// What the fault tests share: child processes that write while the test kills them or reads
// beside them, and two different records of one session for them to save in turn.

// Runs the work in a new child process, which ends when the work returns (or is killed).
pid_t StartChild(const std::function<void()>& work);
// Kills the child with SIGKILL and waits for it.
void KillChild(pid_t child);
// Waits for the child and returns true when it ended on its own with exit status 0.
bool ChildSucceeded(pid_t child);
// The same under a watchdog: a child still running after the limit (a reader held by a FIFO)
// is killed, and the answer is false.
bool ChildSucceededWithin(pid_t child, std::chrono::milliseconds limit);

// Two records of the session CRASH that differ at the start, in the middle and at the end of the
// file, so that a file made of parts of both is neither. Both are whole sessions that marking
// accepts as they are.
struct TwoRecords {
  std::unique_ptr<TSessionRecord> Old;
  std::unique_ptr<TSessionRecord> New;

  const TSessionRecord& operator[](long long save) const { return save % 2 == 0 ? *Old : *New; }
};
TwoRecords MakeTwoRecords();
constexpr const char* TwoRecordsReference = "CRASH";

// Whether the bytes are exactly the record.
bool IsRecord(const std::vector<char>& bytes, const TSessionRecord& record);

// The drafts of the file beside it in its folder.
std::vector<std::filesystem::path> DraftsBeside(const std::filesystem::path& file);
