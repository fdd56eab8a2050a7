// The event handlers of the export screen: the ticks go to the export selection, the report to
// its writer.
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <vector>

#include "model/notebook/notebook_events.h"
#include "model/report/export_selection.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/latin1_text.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_commit.h"

namespace {

// The local date and time as the user's system writes it: short date, a blank, long time.
std::string ReportDateTime() {
  // Both parts follow the system locale. Latin1Of turns the text into the std::string the report
  // is built from.
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  const QString text = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                       locale.toString(now.time(), QLocale::LongFormat);
  return Latin1Of(text);
}

}  // namespace

void TFRMEX::ClearExportScreen() {
  ClearAll(ticked_);
  for (QCheckBox* box : AllBoxes()) {
    box->setChecked(false);
    box->setEnabled(false);
  }
}

// Clearing first unticks and disables every box. A section without saved data therefore stays
// disabled, even if it was enabled for an earlier session.
void TFRMEX::RefreshExportScreen() {
  ClearExportScreen();
  ShowSelection();
}

void TFRMEX::ShowSelection() {
  const ReportSelection selectable = SelectableSections(session_.Session);
  const std::vector<TReportSection> sections = ReportSections();
  const QList<QCheckBox*> boxes = AllBoxes();
  // Box i stands for section i. A box is enabled where the session has data for its section, and
  // ticked where ticked_ holds it.
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    const TReportSection section = sections[static_cast<std::size_t>(i)];
    boxes[i]->setEnabled(IsSelected(selectable, section));
    boxes[i]->setChecked(IsSelected(ticked_, section));
  }
}

void TFRMEX::BoxClicked(QCheckBox* box, bool ticked) {
  const qsizetype index = AllBoxes().indexOf(box);
  // The box's place in AllBoxes picks its section. After the tick goes to ticked_, every box is
  // redrawn from it, so the boxes show the selection rather than the raw click.
  TickSection(ticked_, ReportSections()[static_cast<std::size_t>(index)], ticked, session_.Session);
  ShowSelection();
}

void TFRMEX::ButtonAClick() {
  SelectAll(ticked_, session_.Session);
  ShowSelection();
}

void TFRMEX::ButtonCClick() {
  ClearAll(ticked_);
  ShowSelection();
}

void TFRMEX::Button1Click() {
  const QString path = SaveFileDialog(
      {QStringLiteral("txt"), QStringLiteral("export"), QStringLiteral("Text file (*.txt)")});
  // An empty path ends here without writing anything.
  if (path.isEmpty()) return;
  const std::string report = SessionReportText(session_.Session, ticked_, ReportDateTime());
  // encodeName gives the path in the file system's 8-bit encoding.
  if (!WriteSessionReport(QFile::encodeName(path).toStdString(), report)) {
    InfoDialog(QStringLiteral("Export failed."));
    return;
  }
  // Only a report that was written is noted in the session.
  TellCommit(session_.Note(ReportExportedEntry(session_.Session, Seams().Now())));
}

void TFRMEX::Button2Click() {
  screens_.ShowScreen(TScreen::SessionControl);
}
