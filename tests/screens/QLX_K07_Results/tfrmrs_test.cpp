#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/program.h"
#include "model/results/notebook_reading.h"
#include "model/results/results_text.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Results/tfrmrs_layout.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/session_record.h"
#include "support/accessible_text.h"
#include "support/created_session.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/screen_bench.h"

namespace {

const QString ExportFailed = QStringLiteral("Export failed.");
constexpr int NotesColumn = 7;

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

// Measurement m's prompt and decay saved in the record, and its analysis when told (4.8 ns).
void SaveMeasurement(TSessionRecord& record, int m, bool analysed, float chiSquared = 1.07f) {
  record.PromptRecorded[m] = record.DecayRecorded[m] = true;
  record.AnalysisSaved[m] = analysed;
  record.AnaLifetime[m] = 4.8f;
  record.AnaChiSquared[m] = chiSquared;
}

std::string Counted(const char* event, int m, double minC, double maxC,
                    double conversionsPerPulse = 0.01, double tacRangeNs = 50.0,
                    const char* reference = "ABC") {
  return NotebookLine(
      CountedLine{event, reference, m, minC, maxC, conversionsPerPulse, tacRangeNs});
}

// Both curves of measurement m at a steady temperature, and its analysis.
std::string Steady(int m, double temperatureC, double lifetimeNs, const char* reference = "ABC") {
  return Counted(NotebookEvent::PromptSaved, m, temperatureC, temperatureC, 0.01, 50.0, reference) +
         Counted(NotebookEvent::DecaySaved, m, temperatureC, temperatureC, 0.01, 50.0, reference) +
         NotebookLine(AnalysisLine{m, lifetimeNs, 0.02, reference});
}

}  // namespace

class ResultsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench;
  TFRMRS* rs = nullptr;

  void Open() { bench->ArriveAt(TScreen::Results, rs); }

  QString Scratch(const QString& name) const {
    return QDir(QString::fromStdString(bench->folder.Path().string())).filePath(name);
  }

  QString Cell(int row, int column) const { return rs->ResultsTable->item(row, column)->text(); }

  // Measurements 1 and 2 analysed at 20 and 30 °C: enough for the fit.
  void TwoGoodMeasurements() {
    SaveMeasurement(bench->Session, 1, true);
    SaveMeasurement(bench->Session, 2, true);
    WriteNotebookOfABC(Steady(1, 20.0, 6.0) + Steady(2, 30.0, 4.0));
  }

  // The points of the plot: those of its one scatter series.
  int PlottedPoints() const {
    int count = 0;
    for (QAbstractSeries* series : rs->ArrheniusChart->chart()->series())
      if (auto* points = qobject_cast<QScatterSeries*>(series)) count += points->count();
    return count;
  }

  QStringList ScratchEntries() const {
    return QDir(Scratch(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

 private slots:
  void initTestCase() { UseFormFont(); }

  void init() {
    bench = std::make_unique<ScreenBench>();
    FillPreparedSession(bench->Session);
    bench->CreateAllScreens();
    rs = bench->program->Results.get();
  }

  void cleanup() { bench.reset(); }

  void theFormHasItsCaptionSizeColourAndLayout() {
    Open();
    QCOMPARE(rs->windowTitle(), QStringLiteral("Qelti - Vostrelin Experiment - Results"));
    QCOMPARE(rs->size(), QSize(620, 600));
    QCOMPARE(rs->minimumSize(), rs->maximumSize());
    QCOMPARE(rs->palette().color(QPalette::Window), QColor(Qt::cyan));
    QCOMPARE(LayoutProblems(*rs, ResultsLayout), QStringList());
    QCOMPARE(rs->SaveTableButton->text(), QStringLiteral("Save table..."));
    QCOMPARE(rs->SavePlotButton->text(), QStringLiteral("Save plot..."));
    QCOMPARE(rs->ReturnButton->text(), QStringLiteral("Return"));
    QCOMPARE(rs->ResultsTable->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  // One measurement per note; the table says each in the program's words.
  void theTableSaysEachNoteInWords() {
    SaveMeasurement(bench->Session, 1, true);        // temperature moved
    SaveMeasurement(bench->Session, 2, true);        // pile-up in the decay
    SaveMeasurement(bench->Session, 3, true);        // prompt at another TAC range
    SaveMeasurement(bench->Session, 4, true, 2.6f);  // chi-squared far from 1
    SaveMeasurement(bench->Session, 5, false);       // not analysed
    SaveMeasurement(bench->Session, 6, true);        // nothing in the notebook
    bench->Session.PromptRecorded[7] = true;         // a prompt alone, pile-up in it
    WriteNotebookOfABC(Counted(NotebookEvent::PromptSaved, 1, 20.0, 20.0) +
                       Counted(NotebookEvent::DecaySaved, 1, 19.8, 20.4) +
                       NotebookLine(AnalysisLine{1, 6.0, 0.02}) +
                       Counted(NotebookEvent::PromptSaved, 2, 30.0, 30.0) +
                       Counted(NotebookEvent::DecaySaved, 2, 30.0, 30.0, 0.08) +
                       NotebookLine(AnalysisLine{2, 4.0, 0.02}) +
                       Counted(NotebookEvent::PromptSaved, 3, 35.0, 35.0, 0.01, 100.0) +
                       Steady(4, 40.0, 3.0) + Counted(NotebookEvent::DecaySaved, 3, 35.0, 35.0) +
                       NotebookLine(AnalysisLine{3, 3.5, 0.02}) +
                       Counted(NotebookEvent::PromptSaved, 5, 45.0, 45.0) +
                       Counted(NotebookEvent::DecaySaved, 5, 45.0, 45.0) +
                       Counted(NotebookEvent::PromptSaved, 7, 25.0, 25.0, 0.3));
    Open();
    const QString timing = QStringLiteral(
        "Prompt and decay recorded with different TAC range, multiplier or delays: the fit has "
        "no meaning and is left out of the plot.");
    const QString noNotebook = QStringLiteral(
        "Prompt settings not recorded (no notebook). Decay temperature and settings not "
        "recorded (no notebook). Lifetime uncertainty not recorded (no notebook).");
    const QString notes[] = {
        "The temperature moved while counting: wait for it to settle.",
        "Pile-up in the decay: keep TAC-out below 5 % of the lamp rate.",
        timing,
        "Chi-squared far from 1 (outside 0.5 to 2): check the ranges and analyse again.",
        "Decay not analysed yet.",
        noNotebook,
        "Pile-up in the prompt: keep TAC-out below 5 % of the lamp rate.",
    };
    QCOMPARE(rs->ResultsTable->rowCount(), 7);
    for (int row = 0; row < 7; ++row) {
      QCOMPARE(Cell(row, 0), QString::number(row + 1));
      QCOMPARE(Cell(row, NotesColumn), notes[row]);
    }
    QCOMPARE(Cell(0, 1), QStringLiteral("20.10 (19.80 to 20.40)"));
    QCOMPARE(Cell(1, 1), QStringLiteral("30.00"));
    QCOMPARE(Cell(1, 5), QStringLiteral("4.800 ± 0.020"));
    QCOMPARE(Cell(5, 1), QString());  // not recorded: empty
    QCOMPARE(Cell(5, 5), QStringLiteral("4.800"));
    // Measurements 1, 2 and 4 are fitted; 3 (timing), 5 (not analysed) and 6 (no σ) are not.
    QCOMPARE(PlottedPoints(), 3);
    QVERIFY(rs->FitSummaryLabel->text().startsWith(QStringLiteral("Ea = ")));
  }

  // A decay range that starts at the prompt's peak, after its rise (a square prompt of 10,000
  // counts over channels 490 to 510 on 10 a channel): the teaching note says what that does to
  // the analysis's lifetime; from the rise itself, nothing is said.
  void aRangeStartingAfterThePromptsRiseIsNoted() {
    TSessionRecord& record = bench->Session;
    SaveMeasurement(record, 1, true);
    SaveMeasurement(record, 2, true);
    for (const int m : {1, 2}) {
      for (int c = 1; c <= ChannelCount; ++c)
        record.PromptCounts[m][c] = 10 + (c >= 490 && c <= 510 ? 10000 : 0);
      record.AnaBackgroundLow[m] = 100;
      record.AnaBackgroundHigh[m] = 400;
      record.AnaDecayHigh[m] = 3000;
    }
    record.AnaDecayLow[1] = 500;
    record.AnaDecayLow[2] = 490;
    WriteNotebookOfABC(Steady(1, 20.0, 6.0) + Steady(2, 30.0, 4.0));
    Open();
    QCOMPARE(Cell(0, NotesColumn),
             QStringLiteral("Decay range starts after the prompt's rise: the analysis leaves out "
                            "the light the prompt gave before the range, so its lifetime reads "
                            "short (by a few per cent from the prompt's peak on); start the range "
                            "before the prompt rises."));
    QCOMPARE(Cell(1, NotesColumn), QString());
  }

  // A notebook far larger than any notebook (3 GB, sparse: no disk spent) is not read: the
  // student is told so by its name, and the table shows the record as with no notebook.
  void aNotebookTooLargeToBeOneIsToldAndNotRead() {
    TwoGoodMeasurements();
    std::filesystem::resize_file("Sessions/ABC.notebook", std::uintmax_t{3} << 30);
    Open();
    QCOMPARE(bench->recorder.infos,
             QStringList{QStringLiteral("ABC.notebook is larger than 16 MB: not read.")});
    QCOMPARE(rs->ResultsTable->rowCount(), 2);
    QCOMPARE(Cell(0, 1), QString());  // the notebook's temperature: not recorded
    QVERIFY(Cell(0, NotesColumn).contains(QStringLiteral("(no notebook)")));
    QCOMPARE(PlottedPoints(), 0);
  }

  void beneathThePlotWhatTheFitNeedsOrItsResult() {
    SaveMeasurement(bench->Session, 1, true);
    WriteNotebookOfABC(Steady(1, 20.0, 6.0));
    Open();
    QCOMPARE(rs->FitSummaryLabel->text(),
             QStringLiteral("The activation energy needs two or more analysed decays at "
                            "temperatures at least 5 °C apart."));
    QCOMPARE(rs->ArrheniusChart->chart()->series().size(), 2);  // one point and its error bar
    QCOMPARE(PlottedPoints(), 1);

    TwoGoodMeasurements();
    Click(rs->ReturnButton);
    Open();  // each showing computes afresh
    QVERIFY(rs->FitSummaryLabel->text().startsWith(QStringLiteral("Ea = ")));
    QVERIFY(rs->FitSummaryLabel->text().contains(QStringLiteral(" kJ/mol     Lifetime at ")));
    QCOMPARE(rs->ArrheniusChart->chart()->series().size(), 4);  // 2 bars, the points, the line
  }

  // Every cell's text fits its column, so no note is broken over lines: each row is one line.
  void theColumnsAreAsWideAsWhatTheyHold() {
    SaveMeasurement(bench->Session, 1, true);        // temperature moved: the widest temperature
    SaveMeasurement(bench->Session, 2, false);       // not analysed
    SaveMeasurement(bench->Session, 3, true, 2.6f);  // chi-squared far from 1
    WriteNotebookOfABC(Counted(NotebookEvent::PromptSaved, 1, 20.0, 20.0) +
                       Counted(NotebookEvent::DecaySaved, 1, 19.8, 20.4) +
                       NotebookLine(AnalysisLine{1, 6.0, 0.02}) + Steady(3, 40.0, 3.0));
    Open();
    QTableWidget* table = rs->ResultsTable;
    const QFontMetrics metrics = table->fontMetrics();
    for (int row = 0; row < table->rowCount(); ++row) {
      QVERIFY(table->rowHeight(row) < 2 * metrics.height());
      for (int column = 0; column < table->columnCount(); ++column)
        QVERIFY2(table->columnWidth(column) > metrics.horizontalAdvance(Cell(row, column)),
                 qPrintable(Cell(row, column)));
    }
    // Together they fill the table's width at least.
    int width = 0;
    for (int column = 0; column < table->columnCount(); ++column)
      width += table->columnWidth(column);
    QVERIFY(width >= table->viewport()->width());
  }

  // The plot's text gives each point (the record's 4.8 ns at 20 and at 30 °C: ln(1/τ) =
  // ln(1 / 4.8e-9 s) = 19.155 ± 0.02 / 4.8) and the line beneath it.
  void thePlotIsDescribedPointByPoint() {
    TwoGoodMeasurements();
    Open();
    QCOMPARE(AccessibleName(rs->ArrheniusChart), QStringLiteral("Arrhenius plot"));
    const QString description = AccessibleDescription(rs->ArrheniusChart);
    QVERIFY2(description.startsWith(QStringLiteral(
                 "2 points of ln(1/τ) against 1000/T. Measurement 1, 20.00 °C: 1000/T = 3.411, "
                 "ln(1/τ) = 19.155 ± 0.004. Measurement 2, 30.00 °C: 1000/T = 3.299, ln(1/τ) = "
                 "19.155 ± 0.004.")),
             qPrintable(description));
    QVERIFY2(description.endsWith(" Fitted line: " + rs->FitSummaryLabel->text() + "."),
             qPrintable(description));
  }

  // Session MÜLLER (Ü is byte 0xDC in the record, 0xC3 0x9C in UTF-8) under its UTF-8 name or
  // the old Latin-1 one: the student logs in typing the reference in lower case, and the results
  // screen shows the temperatures and the activation energy of the session's notebook.
  void anAccentedSessionIsLoggedInToAndShowsItsResults_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("UTF-8 name") << QByteArray("Sessions/M\xC3\x9CLLER");
    QTest::newRow("old Latin-1 name") << QByteArray("Sessions/M\xDCLLER");
  }
  void anAccentedSessionIsLoggedInToAndShowsItsResults() {
    QFETCH(QByteArray, name);
    const std::string path = name.toStdString();
    const auto record = CreatedRecord("M\xDCLLER");
    record->SamplePrepared = true;
    SaveMeasurement(*record, 1, true);
    SaveMeasurement(*record, 2, true);
    std::ofstream(path + ".qlx", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.get()), SessionRecordSize);
    std::ofstream(path + ".notebook", std::ios::binary)
        << Steady(1, 20.0, 6.0, "M\xC3\x9CLLER") + Steady(2, 30.0, 4.0, "M\xC3\x9CLLER");

    TFRMSC* sc = bench->program->SessionControl.get();
    bench->ArriveAt(TScreen::SessionControl, sc);
    for (const QChar character : QString::fromUtf8("m\u00FCller"))  // keyClicks takes ASCII only
      QTest::sendKeyEvent(QTest::Click, sc->Edit1, Qt::Key_unknown, QString(character),
                          Qt::NoModifier);
    QTest::keyClick(sc->Edit1, Qt::Key_Return);
    QTest::keyClicks(sc->Edit2, QStringLiteral("secret"));
    QTest::keyClick(sc->Edit2, Qt::Key_Return);
    QCOMPARE(bench->recorder.infos, QStringList());
    QCOMPARE(sc->Edit1->text(), QString::fromUtf8("M\u00DCLLER"));
    QCOMPARE(sc->Edit3->text(), QStringLiteral("A. Student"));

    Click(sc->Button12);  // "Results"
    QVERIFY(QTest::qWaitForWindowActive(rs));
    QCOMPARE(rs->ResultsTable->rowCount(), 2);
    QCOMPARE(Cell(0, 1), QStringLiteral("20.00"));
    QCOMPARE(Cell(1, 1), QStringLiteral("30.00"));
    QCOMPARE(PlottedPoints(), 2);
    QVERIFY(rs->FitSummaryLabel->text().startsWith(QStringLiteral("Ea = ")));
  }

  void returnGoesBackToSessionControl() {
    Open();
    Click(rs->ReturnButton);
    QCOMPARE(VisibleScreens(*bench->program),
             QList<ScreenForm*>{bench->program->SessionControl.get()});
  }

  // In the table the arrow keys move from cell to cell; Tab and Shift+Tab leave it, so the
  // buttons beyond it are reached without the mouse.
  void tabPassesThroughTheTable() {
    TwoGoodMeasurements();
    Open();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTableWidget* const table = rs->ResultsTable;
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 1);
    // Past the plot to the first button, and back.
    const auto tabTo = [](const QWidget* control, Qt::KeyboardModifiers modifiers) {
      for (int press = 0; press < 2 && QApplication::focusWidget() != control; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
      return QApplication::focusWidget() == control;
    };
    QVERIFY(tabTo(rs->SaveTableButton, Qt::NoModifier));
    QVERIFY(tabTo(table, Qt::ShiftModifier));
    QTest::keyClick(table, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), rs->ReturnButton);
  }

  void saveTableWritesTheCsv() {
    TwoGoodMeasurements();
    Open();
    bench->recorder.saveFileAnswer = Scratch("results.csv");
    Click(rs->SaveTableButton);
    QVERIFY(bench->recorder.infos.isEmpty());
    const SaveFileRequest& request = bench->recorder.saveRequests.first();
    QCOMPARE(request.DefaultExtension, QStringLiteral("csv"));
    QFile file(bench->recorder.saveFileAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    QVERIFY(csv.startsWith("measurement,temperature_c,"));
    QVERIFY(csv.contains("\n1,20.00,20.00,20.00,340.0,420.0,98000,4.8000,0.0200,1.0700,yes,\n"));
    QVERIFY(csv.contains("\nactivation_energy_kj_per_mol,"));
  }

  void saveThePlotWritesAPng() {
    TwoGoodMeasurements();
    Open();
    bench->recorder.saveFileAnswer = Scratch("plot.png");
    Click(rs->SavePlotButton);
    QVERIFY(bench->recorder.infos.isEmpty());
    QCOMPARE(bench->recorder.saveRequests.first().DefaultExtension, QStringLiteral("png"));
    const QImage image(bench->recorder.saveFileAnswer, "PNG");
    QCOMPARE(image.size() / image.devicePixelRatio(), rs->ArrheniusChart->size());
  }

  void aSaveThatFailsSaysExportFailedAndLeavesNoFile_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("table") << "SaveTableButton";
    QTest::newRow("plot") << "SavePlotButton";
  }
  void aSaveThatFailsSaysExportFailedAndLeavesNoFile() {
    QFETCH(QString, button);
    TwoGoodMeasurements();
    Open();
    bench->recorder.saveFileAnswer = Scratch("missing/results");
    Click(rs->findChild<QPushButton*>(button));
    QCOMPARE(bench->recorder.infos, QStringList{ExportFailed});
    QCOMPARE(ScratchEntries(), QStringList{"Sessions"});

    // A file the user made read-only stays as it was.
    bench->recorder.infos.clear();
    const QString kept = Scratch("kept");
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    bench->recorder.saveFileAnswer = kept;
    Click(rs->findChild<QPushButton*>(button));
    QCOMPARE(bench->recorder.infos, QStringList{ExportFailed});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier"));
    QCOMPARE(ScratchEntries(), (QStringList{"kept", "Sessions"}));
  }

  void cancellingTheDialogWritesNothing() {
    TwoGoodMeasurements();
    Open();
    Click(rs->SaveTableButton);
    Click(rs->SavePlotButton);
    QCOMPARE(bench->recorder.saveRequests.size(), 2);
    QVERIFY(bench->recorder.infos.isEmpty());
    QCOMPARE(ScratchEntries(), QStringList{"Sessions"});
  }

  void closingTheWindowEndsTheProgram() {
    Open();
    QVERIFY(!rs->close());
    QCOMPARE(bench->recorder.exitCode, std::optional<int>(0));
  }
};

QTEST_MAIN(ResultsTest)
#include "tfrmrs_test.moc"
