#include "model/lab/lab_session.h"

#include <utility>

#include "catalogue/catalogue_limits.h"
#include "model/notebook/notebook_file.h"
#include "session/session_file.h"

LabSession::LabSession(std::string folder)
    : folder_(std::move(folder)), record_(std::make_unique<TSessionRecord>()), Session(*record_) {}

bool LabSession::LoadSession(std::string_view reference) {
  return ::LoadSession(folder_, Session, reference, InstalledCatalogueLimits());
}

void LabSession::ResetSession() {
  ::ResetSession(Session);
}

CommitOutcome LabSession::SaveSession() {
  return {.RecordFailed = !::SaveSession(folder_, Session)};
}

CommitOutcome LabSession::Commit(const NotebookEntry& line) {
  CommitOutcome outcome = SaveSession();
  return outcome.RecordFailed ? outcome : Append(line);
}

CommitOutcome LabSession::Note(const NotebookEntry& line) {
  return Append(line);
}

CommitOutcome LabSession::Append(const NotebookEntry& line) {
  if (AppendToNotebook(folder_, Session.SessionReference.Text(), line)) return {};
  const bool first = !std::exchange(notebookFailed_, true);
  return {.NotebookFailed = true, .FirstNotebookFailure = first};
}
