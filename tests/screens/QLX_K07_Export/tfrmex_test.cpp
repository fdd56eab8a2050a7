/*
 * Tests the export screen through a ScreenBench. init fills a created session "ABC", builds every
 * screen and keeps the export form. Each test sets which sections the session holds, opens the
 * screen as session control would, clicks its controls and checks which check boxes are enabled or
 * ticked. The bench's recorder answers the save dialog: with no saveFileAnswer set the dialog
 * counts as cancelled, and with a path the export writes there. Written output is compared byte
 * for byte with SessionReportText for the same selection, and the notebook must gain exactly one
 * ReportExported line.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "model/report/session_report.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_Export/tfrmex_layout.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/session_record.h"
#include "support/created_session.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/report_sections.h"
#include "support/screen_bench.h"

namespace {

// The exact message the recorder receives when the chosen target cannot be written.
const QString ExportFailed = QStringLiteral("Export failed.");

// A left click at the control's centre; on a disabled check box it changes nothing, which
// clearAllUnticksTheEnabledBoxesAndLeavesTheOthers relies on.
void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

// A file that cannot be opened gives empty bytes, so the later comparison fails instead of the
// test stopping.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench;
  // Set in init from the program the bench owns; it stays valid only until cleanup resets the
  // bench.
  TFRMEX* ex = nullptr;

  // Shows the screen as session control's "Export" does.
  void Open() { bench->ArriveAt(TScreen::Export, ex); }

  // Resolves a name inside the bench's scratch folder, used both as the save answer and to list
  // what an export left behind.
  QString Scratch(const QString& name) const {
    return QDir(QString::fromStdString(bench->folder.Path().string())).filePath(name);
  }

  // Sorted names of the check boxes for which the test holds.
  template <typename Test>
  QStringList BoxesWhere(Test test) const {
    // Sorting makes the result independent of the order in which findChildren returns the boxes.
    QStringList names;
    for (QCheckBox* box : ex->findChildren<QCheckBox*>())
      if (test(box)) names << box->objectName();
    names.sort();
    return names;
  }
  QStringList EnabledBoxes() const {
    return BoxesWhere([](const QCheckBox* box) { return box->isEnabled(); });
  }
  QStringList TickedBoxes() const {
    return BoxesWhere([](const QCheckBox* box) { return box->isChecked(); });
  }

 private slots:
  void initTestCase() { UseFormFont(); }

  // The session is filled before the screens are created, and nothing is shown until a test calls
  // Open, so each test can set recorded flags first.
  void init() {
    bench = std::make_unique<ScreenBench>();
    FillCreatedSession(bench->Session, "ABC");
    bench->CreateAllScreens();
    ex = bench->program->Export.get();
  }

  void cleanup() { bench.reset(); }

  void controlsStandAtTheirPlacesWithTheirCaptions() {
    Open();
    QCOMPARE(ex->windowTitle(), QStringLiteral("Qelti - Vostrelin Experiment - Export"));
    QCOMPARE(ex->size(), QSize(620, 600));
    QCOMPARE(LayoutProblems(*ex, ExportLayout), QStringList());
    QCOMPARE(ex->Label1->text(),
             QStringLiteral("The export button allows information about the various measurement "
                            "sections\n to be output to a text file. Check the boxes to select "
                            "sections then press <Export>."));
    // Each row pairs a member with its object name and caption; findChild by that name must return
    // the same pointer as the member.
    const struct {
      QAbstractButton* button;
      const char* name;
      const char* caption;
    } buttons[] = {{ex->ButtonA, "ButtonA", "Select all"},
                   {ex->ButtonC, "ButtonC", "Clear all"},
                   {ex->Button1, "Button1", "Export"},
                   {ex->Button2, "Button2", "Return"},
                   {ex->CheckBoxS, "CheckBoxS", "Sample preparation"},
                   {ex->CheckBox01P, "CheckBox01P", "Prompt 1"},
                   {ex->CheckBox01D, "CheckBox01D", "Decay 1"},
                   {ex->CheckBox01A, "CheckBox01A", "Analysis 1"},
                   {ex->CheckBox05D, "CheckBox05D", "Decay 5"},
                   {ex->CheckBox10P, "CheckBox10P", "Prompt 10"},
                   {ex->CheckBox10A, "CheckBox10A", "Analysis 10"}};
    for (const auto& b : buttons) {
      QCOMPARE(ex->findChild<QAbstractButton*>(QString::fromLatin1(b.name)), b.button);
      QCOMPARE(b.button->text(), QString::fromLatin1(b.caption));
    }
    // 31 is the sample box plus a prompt, decay and analysis box for each of the ten measurements
    // (1 + 3 × 10).
    QCOMPARE(ex->findChildren<QCheckBox*>().size(), 31);
    // The box arrays are indexed by measurement number from 1, so index 7 holds Prompt 7.
    QCOMPARE(ex->PromptBoxes[7], ex->CheckBox07P);
    QCOMPARE(ex->AnalysisBoxes[10], ex->CheckBox10A);
  }

  void tabGoesRowByRow() {
    // Focus order runs sample, Select all, Clear all, then prompt, decay and analysis for each
    // measurement in turn.
    QWidget* const expected[] = {ex->CheckBoxS,   ex->ButtonA,     ex->ButtonC,    ex->CheckBox01P,
                                 ex->CheckBox01D, ex->CheckBox01A, ex->CheckBox02P};
    for (std::size_t i = 1; i < std::size(expected); ++i)
      QCOMPARE(expected[i - 1]->nextInFocusChain(), expected[i]);
    QCOMPARE(ex->CheckBox10A->nextInFocusChain(), ex->Button1);
    QCOMPARE(ex->Button1->nextInFocusChain(), ex->Button2);
  }

  // Each recorded flag enables only its own box, for example DecayRecorded[4] enables CheckBox04D
  // alone, and opening ticks nothing.
  void onlyBoxesWithDataAreEnabled() {
    bench->Session.SamplePrepared = true;
    bench->Session.PromptRecorded[1] = true;
    bench->Session.DecayRecorded[1] = true;
    bench->Session.AnalysisSaved[1] = true;
    bench->Session.PromptRecorded[10] = true;
    bench->Session.DecayRecorded[4] = true;
    Open();
    QCOMPARE(EnabledBoxes(), (QStringList{"CheckBox01A", "CheckBox01D", "CheckBox01P",
                                          "CheckBox04D", "CheckBox10P", "CheckBoxS"}));
    QVERIFY(TickedBoxes().isEmpty());
  }

  // Select all ticks only enabled boxes, and here only the sample box is enabled.
  void selectAllOnAPreparedSampleTicksOnlyTheSample() {
    bench->Session.SamplePrepared = true;
    Open();
    Click(ex->ButtonA);
    QCOMPARE(TickedBoxes(), QStringList{"CheckBoxS"});
  }

  void clearAllUnticksTheEnabledBoxesAndLeavesTheOthers() {
    bench->Session.DecayRecorded[2] = true;
    bench->Session.AnalysisSaved[3] = true;
    Open();
    Click(ex->CheckBox02D);
    Click(ex->CheckBox05P);  // disabled: the click does nothing
    QCOMPARE(TickedBoxes(), QStringList{"CheckBox02D"});
    Click(ex->ButtonA);
    QCOMPARE(TickedBoxes(), (QStringList{"CheckBox02D", "CheckBox03A"}));
    Click(ex->ButtonC);
    QVERIFY(TickedBoxes().isEmpty());
    // Clear all unticks the boxes but leaves the same set enabled.
    QCOMPARE(EnabledBoxes(), (QStringList{"CheckBox02D", "CheckBox03A"}));
  }

  void cancellingTheDialogWritesNothing() {
    FillEveryReportSection(bench->Session);
    Open();
    Click(ex->ButtonA);
    Click(ex->Button1);
    QCOMPARE(bench->recorder.saveRequests.size(), 1);
    const SaveFileRequest& request = bench->recorder.saveRequests.first();
    QCOMPARE(request.DefaultExtension, QStringLiteral("txt"));
    QCOMPARE(request.InitialName, QStringLiteral("export"));
    QCOMPARE(request.Filter, QStringLiteral("Text file (*.txt)"));
    QCOMPARE(QDir(Scratch(".")).entryList(QDir::Files), QStringList());
    QVERIFY(bench->recorder.infos.isEmpty());
  }

  // The folder "missing" does not exist, so the write fails; afterwards there is no notebook line,
  // and the scratch folder still holds only Sessions.
  void aTargetThatCannotBeWrittenSaysExportFailedAndLeavesNoFile() {
    FillEveryReportSection(bench->Session);
    Open();
    Click(ex->ButtonA);
    bench->recorder.saveFileAnswer = Scratch("missing/export.txt");
    Click(ex->Button1);
    QCOMPARE(bench->recorder.infos, QStringList{ExportFailed});
    QVERIFY(NotebookLines("ABC").empty());
    QVERIFY(!QFile::exists(bench->recorder.saveFileAnswer));
    QCOMPARE(QDir(Scratch(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"Sessions"});
  }

  void exportWritesTheTickedSectionsAsTheReportWriterDoes() {
    FillEveryReportSection(bench->Session);
    Open();
    Click(ex->ButtonA);
    Click(ex->CheckBox04D);  // one section left out
    bench->recorder.saveFileAnswer = Scratch("export.txt");
    Click(ex->Button1);
    QVERIFY(bench->recorder.infos.isEmpty());  // success is silent

    const QByteArray written = FileBytes(bench->recorder.saveFileAnswer);
    // The report carries its time of writing, so the text between this label and the next ".\r\n"
    // is read back. If the label were absent, indexOf gives -1, so dateStart is -1 + 12 = 11, and
    // the check below fails.
    const QByteArray dateLabel = "\r\nReport  : ";
    const qsizetype dateStart = written.indexOf(dateLabel) + dateLabel.size();
    const qsizetype dateEnd = written.indexOf(".\r\n", dateStart);
    QVERIFY(dateStart > dateLabel.size() && dateEnd > dateStart);
    const QByteArray dateTime = written.mid(dateStart, dateEnd - dateStart);
    QVERIFY(dateTime.contains(' '));  // short date, a blank, long time

    // The selection mirrors the ticks: every section, with Decay 4 removed because CheckBox04D was
    // clicked off.
    ReportSelection selection;
    selection.Sample = true;
    for (int m = 1; m <= MeasurementCount; ++m)
      selection.Prompt[m] = selection.Decay[m] = selection.Analysis[m] = true;
    selection.Decay[4] = false;
    const std::string expected =
        SessionReportText(bench->Session, selection, dateTime.toStdString());
    // Sizes are compared first so that a mismatch reports both lengths.
    QCOMPARE(written.size(), qsizetype(expected.size()));
    QVERIFY(written == QByteArray::fromStdString(expected));
    const auto lines = NotebookLines("ABC");
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(lines[0][NotebookKey::Event].get<std::string>(),
             std::string(NotebookEvent::ReportExported));
  }

  // With every section filled, Select all ticks all 31 boxes. Return hides the screen, and
  // reopening it clears the ticks but keeps all boxes enabled.
  void eachShowingStartsUnticked() {
    FillEveryReportSection(bench->Session);
    Open();
    Click(ex->ButtonA);
    QCOMPARE(TickedBoxes().size(), 31);
    Click(ex->Button2);
    QVERIFY(bench->program->SessionControl->isVisible() && !ex->isVisible());
    Open();
    QVERIFY(TickedBoxes().isEmpty());
    QCOMPARE(EnabledBoxes().size(), 31);
  }

  // close() is refused and returns false, while the recorder receives exit code 0.
  void closingTheWindowEndsTheProgram() {
    Open();
    QVERIFY(!ex->close());
    QCOMPARE(bench->recorder.exitCode, std::optional<int>(0));
  }
};

QTEST_MAIN(ExportTest)
#include "tfrmex_test.moc"
