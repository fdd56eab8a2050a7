// "Mark class...": every session file of a folder marked off the window's thread, the report
// opened in the browser.
#include <QFile>

#include "screens/QLX_K07_Supervisor/class_marking_run.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/shell/dialogs.h"

void TFRMSU::MarkClassClick() {
  const QString folder = FolderDialog(QStringLiteral("Mark class: the folder of the sessions"));
  if (folder.isEmpty()) return;
  new ClassMarkingRun(QFile::encodeName(folder).toStdString(), this);  // the window's
}
