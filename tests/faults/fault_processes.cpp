/*
 * Process and file helpers for the fault tests. StartChild forks the work into a child. The parent
 * then either ends the child with KillChild or waits for it with ChildSucceeded or
 * ChildSucceededWithin, so each child is reaped once. MakeTwoRecords builds two versions of one
 * session, and IsRecord and DraftsBeside inspect what a save left on disk.
 */
#include "faults/fault_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "session/drafts.h"
#include "support/created_session.h"

pid_t StartChild(const std::function<void()>& work) {
  const pid_t child = ::fork();
  // The child runs the work and leaves through _exit; the parent gets the pid.
  if (child == 0) {
    work();
    // Straight out: the child must not run the test framework's or the parent's clean-up.
    ::_exit(0);
  }
  return child;
}

void KillChild(pid_t child) {
  ::kill(child, SIGKILL);
  // Reaps the killed child so no zombie remains. The status is ignored because a kill is expected.
  int status = 0;
  ::waitpid(child, &status, 0);
}

bool ChildSucceeded(pid_t child) {
  int status = 0;
  // False for a wait error, a signal death or any nonzero exit.
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ChildSucceededWithin(pid_t child, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // Polls every 10 ms. Past the deadline the child is killed and reaped, and the result is false.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      KillChild(child);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TwoRecords MakeTwoRecords() {
  TwoRecords records{CreatedRecord(TwoRecordsReference), CreatedRecord(TwoRecordsReference)};
  TSessionRecord& changed = *records.New;
  changed.StudentNames.Assign("B. Student");
  // Changes the names, measurement 1's prompt counts, and the last measurement's decay counts and
  // residuals, spreading the differences across the record.
  for (int c = 1; c <= ChannelCount; ++c) {
    changed.PromptCounts[1][c] = c;
    changed.DecayCounts[MeasurementCount][c] = ChannelCount - c;
    changed.AnaResiduals[MeasurementCount][c] = 0.5f;
  }
  return records;
}

bool IsRecord(const std::vector<char>& bytes, const TSessionRecord& record) {
  // The size check comes first, so memcmp never reads past the buffer.
  if (bytes.size() != sizeof(TSessionRecord)) return false;
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the file's bytes are the point.
  return std::memcmp(bytes.data(), &record, sizeof(TSessionRecord)) == 0;
}

std::vector<std::filesystem::path> DraftsBeside(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> drafts;
  // Only the file's own folder is scanned; names are matched through IsDraftOf.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    if (IsDraftOf(file.filename().string(), entry.path().filename().string()))
      drafts.push_back(entry.path());
  }
  return drafts;
}
