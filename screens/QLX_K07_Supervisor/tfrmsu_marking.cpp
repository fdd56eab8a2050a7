// "Mark class...": every session file of a folder marked, the report opened in the browser.
#include <QApplication>
#include <QFile>
#include <QUrl>

#include "model/classwork/class_marks_files.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/shell/dialogs.h"

void TFRMSU::MarkClassClick() {
  const QString folder = FolderDialog(QStringLiteral("Mark class: the folder of the sessions"));
  if (folder.isEmpty()) return;

  // The marks go beside the sessions, as the command-line tool writes them by default.
  const std::string path = QFile::encodeName(folder).toStdString();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MarkingOutcome outcome = MarkClassFolder(path, path);
  QApplication::restoreOverrideCursor();
  if (!outcome.Problem.empty()) {
    InfoDialog(QString::fromStdString(outcome.Problem));
    return;
  }
  const QString report = QFile::decodeName(outcome.HtmlPath.c_str());
  if (!OpenInBrowser(QUrl::fromLocalFile(report)))
    InfoDialog(QStringLiteral("The marks are in %1.").arg(report));
}
