#include "screens/shell/session_commit.h"

#include "screens/shell/dialogs.h"
#include "session/session_file.h"

bool TellCommit(const CommitOutcome& outcome) {
  if (!outcome.Refusal.empty()) {
    InfoDialog(QString::fromStdString(outcome.Refusal));
  } else if (outcome.RecordFailed) {
    InfoDialog(QString::fromLatin1(SessionFileFailedMessage));
  } else if (outcome.FirstNotebookFailure) {
    InfoDialog(QString::fromLatin1(NotebookFailedMessage));
  }
  return !outcome.RecordFailed;
}
