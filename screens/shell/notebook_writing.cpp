/*
 * Appends a notebook entry under the current session reference and tells the student only of the
 * run's first failure.
 */
#include "screens/shell/notebook_writing.h"

#include "model/notebook/notebook_file.h"
#include "screens/shell/dialogs.h"
#include "session/session_record.h"

void WriteToNotebook(const NotebookEntry& entry) {
  static bool failureTold = false;
  if (AppendToNotebook(Session.SessionReference.Text(), entry) || failureTold) return;
  failureTold = true;
  InfoDialog(QString::fromLatin1(NotebookFailedMessage));
}
