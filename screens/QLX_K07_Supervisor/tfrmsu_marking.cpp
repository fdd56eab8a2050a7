// "Mark class...": every session file of a folder marked off the window's thread and scored by
// the rubric beside the class key, the marks written beside the key and the report opened in the
// browser. "Class view...": the class seen as it works.
#include <QFile>
#include <QStringList>

#include "model/classwork/answer_places.h"
#include "model/classwork/rubric_file.h"
#include "model/classwork/truth_check.h"
#include "screens/QLX_K07_Supervisor/class_marking_run.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/shell/dialogs.h"

namespace {

const OpenFileRequest KeyRequest{QStringLiteral("Mark class: the class key"),
                                 QStringLiteral("Class keys (*.csv);;All files (*)")};

}  // namespace

void TFRMSU::MarkClassClick() {
  const QString folder = FolderDialog(QStringLiteral("Mark class: the folder of the sessions"));
  if (folder.isEmpty()) return;
  const QString key = OpenFileDialog(KeyRequest);
  if (key.isEmpty()) return;
  const std::string sessions = QFile::encodeName(folder).toStdString();
  const MarksPlace place = ChooseMarksPlace(sessions, QFile::encodeName(key).toStdString(), "");
  QStringList warnings;
  for (const std::string& warning : place.Warnings) warnings << QString::fromStdString(warning);
  if (!warnings.isEmpty()) InfoDialog(warnings.join(QLatin1Char('\n')));
  MarkingKey truths = SettleMarkingKey(place.KeyPath);
  if (!truths.Problem.empty()) {
    InfoDialog(QString::fromStdString(truths.Problem + "\nNothing was marked."));
    return;
  }
  if (!truths.Note.empty()) InfoDialog(QString::fromStdString(truths.Note));
  const SettledRubric rubric = SettleRubric(place.KeyPath);
  if (!rubric.Problem.empty()) {
    InfoDialog(QString::fromStdString(rubric.Problem + "\nNothing was marked."));
    return;
  }
  if (!rubric.Note.empty()) InfoDialog(QString::fromStdString(rubric.Note));
  new ClassMarkingRun(sessions, place.Folder, *rubric.Used,
                      MarkingRequest{.GlobalFit = false, .Key = std::move(truths.Key)},
                      this);  // the window's
}

void TFRMSU::ClassViewClick() {
  screens_.ShowScreen(TScreen::ClassView);
}
