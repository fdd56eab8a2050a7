#include "screens/shell/session_commit.h"

#include "screens/shell/dialogs.h"
#include "session/session_file.h"

bool TellCommit(const CommitOutcome& outcome) {
  if (!outcome.Refusal.empty()) {
    InfoDialog(QString::fromStdString(outcome.Refusal));
  } else if (outcome.RecordFailed) {
    // The cause, when one is known, on a line of its own: "The disk is full."
    QString message = QString::fromLatin1(SessionFileFailedMessage);
    if (const QString cause = QString::fromLatin1(SaveFailureText(outcome.Cause)); !cause.isEmpty())
      message += QLatin1Char('\n') + cause;
    InfoDialog(message);
  } else if (outcome.FirstNotebookFailure) {
    InfoDialog(QString::fromLatin1(NotebookFailedMessage));
  }
  return !outcome.RecordFailed;
}
