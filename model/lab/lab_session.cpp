#include "model/lab/lab_session.h"

#include <utility>

#include "catalogue/catalogue_limits.h"
#include "model/notebook/notebook_file.h"
#include "session/session_file.h"

LabSession::LabSession(std::string folder)
    : folder_(std::move(folder)), record_(std::make_unique<TSessionRecord>()), Session(*record_) {}

bool LabSession::LoadSession(std::string_view reference) {
  if (!::LoadSession(folder_, Session, reference, InstalledCatalogueLimits())) return false;
  unsaved_ = false;
  waiting_.clear();
  return true;
}

void LabSession::ResetSession() {
  ::ResetSession(Session);
}

CommitOutcome LabSession::SaveSession() {
  const SaveResult saved = ::SaveSession(folder_, Session);
  unsaved_ = !saved;
  if (!saved) return {.RecordFailed = true, .Cause = saved.Failure};
  return AppendWaiting();
}

CommitOutcome LabSession::Commit(const NotebookEntry& line) {
  waiting_.push_back(line);
  return SaveSession();
}

CommitOutcome LabSession::Note(const NotebookEntry& line) {
  waiting_.push_back(line);
  return unsaved_ ? CommitOutcome{} : AppendWaiting();
}

CommitOutcome LabSession::AppendWaiting() {
  const std::string reference = Session.SessionReference.Text();
  for (; !waiting_.empty(); waiting_.pop_front()) {
    if (!AppendToNotebook(folder_, reference, waiting_.front())) {
      const bool first = !std::exchange(notebookFailed_, true);
      return {.NotebookFailed = true, .FirstNotebookFailure = first};
    }
  }
  return {};
}
