// "Create class...": a whole class of session files from a roster.
#include <QFile>
#include <QProgressDialog>
#include <QStringList>

#include "model/classwork/class_creation.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/shell/dialogs.h"

namespace {

// The dialog's title and filters; rosters (*.csv) are offered first, with every file as the
// alternative.
const OpenFileRequest RosterRequest{QStringLiteral("Create class"),
                                    QStringLiteral("Class rosters (*.csv);;All files (*)")};

QString CreatedMessage(const ClassOutcome& outcome) {
  return QStringLiteral("%1 session files created.\nThe true parameters are in %2.")
      .arg(outcome.Created)
      .arg(QString::fromStdString(outcome.KeyPath));
}

}  // namespace

void TFRMSU::CreateClassClick() {
  const QString roster = OpenFileDialog(RosterRequest);
  // An empty name means the supervisor cancelled, and nothing is created.
  if (roster.isEmpty()) return;

  // An empty cancel text gives a dialog with no cancel button. The range of 0 to 1 holds only
  // until CreateClass first reports the number of students.
  QProgressDialog progress(QStringLiteral("Creating the session files..."), QString(), 0, 1, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setWindowTitle(QStringLiteral("Vostrelin"));
  progress.setAccessibleName(QStringLiteral("Creating the class"));
  ClassRequest request;
  request.SessionFolder = session_.Folder();
  // encodeName turns the chosen path into the platform's local file-name encoding before it is
  // handed to the model.
  request.RosterPath = QFile::encodeName(roster).toStdString();
  request.TextRecords = CheckBox1->isChecked();
  request.Now = Seams().Now();
  // Each report sets the maximum to the roster size before the value, so the value never goes past
  // the range.
  const ClassOutcome outcome = CreateClass(request, [&progress](int created, int students) {
    progress.setMaximum(students);
    progress.setValue(created);
  });
  // The progress dialog is closed before the summary appears.
  progress.reset();

  QStringList lines;
  for (const std::string& problem : outcome.Problems) lines << QString::fromStdString(problem);
  for (const std::string& warning : outcome.Warnings) lines << QString::fromStdString(warning);
  if (outcome.Created > 0) lines << CreatedMessage(outcome);
  // Problems come first, then warnings, then the count and the key's path, all in one dialog, one
  // per line.
  InfoDialog(lines.join(QLatin1Char('\n')));
}
