#include <QtTest>
#include <filesystem>
#include <memory>

#include "e2e/analysis_steps.h"
#include "e2e/keyboard_only.h"
#include "e2e/program_run.h"
#include "e2e/report_reading.h"
#include "e2e/road_steps.h"
#include "model/creation/session_creation.h"
#include "model/text/fixed_point_text.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/form_font.h"
#include "support/created_session.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace {

constexpr int PromptTicks = 200;  // some 200,000 counts, as on the typical road
constexpr int DecayTicks = 300;
constexpr int DecayCelsius = 25;  // five degrees above the session's lowest

// The focused control is the one named, and the hint line says what it does.
void ExpectFocusWithHint(const TFRMSC& sc, const QWidget* control, const QString& hint) {
  QCOMPARE(FocusedName(), control->objectName());
  QCOMPARE(sc.Edit4->text(), hint);
}

// Replaces the text of the edit that has just received the focus by Tab (which selects it) and
// confirms it with Enter.
void TypeOverAndEnter(const QLineEdit* edit, const QString& text) {
  QCOMPARE(FocusedName(), edit->objectName());
  QCOMPARE(edit->selectedText(), edit->text());
  Type(text);
  Press(Qt::Key_Return);
  QCOMPARE(edit->text(), text);
}

// The focused list moved with the arrow key to the entry with the text.
void ArrowToEntry(const QComboBox* list, Qt::Key key, const QString& text) {
  QCOMPARE(FocusedName(), list->objectName());
  PressUntil(
      key, [list, &text] { return list->currentText() == text; }, list->count(), text);
}

// The focus moved with the arrow key within its radio group to the button, which is checked.
void ArrowToButton(const QAbstractButton* button, Qt::Key key, int most) {
  PressUntil(
      key, [button] { return Focused() == button && button->isChecked(); }, most,
      button->objectName());
}

// The focused button or box pressed with Space, then the screen it leads to active.
void SpaceTo(QWidget* screen) {
  Press(Qt::Key_Space);
  Arrive(screen);
}

}  // namespace

// The student's road from the login to the exported report with the keyboard alone: the focus
// moves only by Tab, Shift+Tab and the arrow keys, buttons and boxes are pressed with Space,
// edits confirmed with Enter. Only the clocks' ticks come from the test, as the timers give
// them.
class KeyboardRoadTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench_;
  std::unique_ptr<Program> run_;
  std::filesystem::path reportPath_;

  void LogIn() {
    TFRMSC& sc = *run_->SessionControl;
    STEP(Arrive(&sc));
    QCOMPARE(FocusedName(), QStringLiteral("Edit1"));
    Type(RoadReference.toLower());
    Press(Qt::Key_Return);
    QCOMPARE(FocusedName(), QStringLiteral("Edit2"));
    Type(RoadPassword);
    Press(Qt::Key_Return);
    QCOMPARE(sc.Edit3->text(), RoadStudent);
    STEP(ExpectFocusWithHint(sc, sc.Button01, QStringLiteral("Prepare a sample.")));
  }

  // One step's flow: "Add" pressed `presses` times, the given ticks of the balance or flask,
  // "Stop" and "OK"; the running total shown has grown.
  void Fill(TFRMMS& ms, QPushButton* add, int presses, int ticks, const QLabel* total) {
    const QString before = total->text();
    STEP(TabTo(add, 2));
    Press(Qt::Key_Space, presses);
    for (int tick = 0; tick < ticks; ++tick) ms.Timer1Timer();
    QVERIFY(total->text() != before);
    Press(Qt::Key_Tab);  // "Stop"
    Press(Qt::Key_Space);
    QVERIFY(!ms.Timer1->isActive());
    Press(Qt::Key_Tab);  // "OK"
    Press(Qt::Key_Space);
  }

  void PrepareTheSample() {
    TFRMSC& sc = *run_->SessionControl;
    TFRMMS& ms = *run_->SamplePreparation;
    STEP(SpaceTo(&ms));
    QCOMPARE(FocusedName(), QStringLiteral("Button1b"));
    STEP(BackTabTo(ms.Button1a, 1));
    STEP(Fill(ms, ms.Button1a, 7, 2, ms.Label1a));  // 6.4 mg a tick
    // Each step accepted hands the focus to the first control of the next.
    QCOMPARE(FocusedName(), QStringLiteral("ComboBox2a"));
    STEP(Fill(ms, ms.Button2a, 5, 1, ms.Label2b));  // into the 5 ml flask
    QCOMPARE(FocusedName(), QStringLiteral("ComboBox3a"));
    STEP(ArrowToEntry(ms.ComboBox3a, Qt::Key_Down, QStringLiteral("200 µl")));
    STEP(Fill(ms, ms.Button3a, 5, 1, ms.Label3c));
    QCOMPARE(FocusedName(), QStringLiteral("RadioButton1"));
    QVERIFY(ms.ButtonM4->isEnabled());

    // The wavelength cursor moved by the arrows' right arrow to the excitation wavelength.
    QCOMPARE(ms.Label4b->text(), QStringLiteral("Wavelength (nm) : 200"));
    STEP(TabTo(ms.UpDown4->UpArrow, 2));
    const QString wanted = QStringLiteral("Wavelength (nm) : %1").arg(ExcitationNm);
    STEP(PressUntil(
        Qt::Key_Right, [&ms, &wanted] { return ms.Label4b->text() == wanted; },
        ExcitationNm - FirstWavelength, wanted));
    QVERIFY(ms.Label4d->text() != QStringLiteral("Solute absorption : 0.00"));

    STEP(TabTo(ms.ButtonM4, 4));
    STEP(SpaceTo(&sc));
    QVERIFY(sc.CheckBox1->isChecked());
    STEP(ExpectFocusWithHint(sc, sc.Button02, QStringLiteral("View the prepared sample.")));
  }

  // From session control's focused row to the measurement screen, "Load Sample" pressed.
  void OpenAndLoad(QPushButton* go, const QString& hint) {
    TFRMSC& sc = *run_->SessionControl;
    TFRMTC& tc = *run_->DecayMeasurement;
    STEP(TabTo(go, 4));
    STEP(ExpectFocusWithHint(sc, go, hint));
    STEP(SpaceTo(&tc));
    QCOMPARE(FocusedName(), QStringLiteral("Button4"));  // "Return"
    STEP(BackTabTo(tc.Button1, 1));
    Press(Qt::Key_Space);
    QVERIFY(!tc.Button1->isEnabled());
    QCOMPARE(FocusedName(), QStringLiteral("Button2"));  // "Start", the next step
  }

  // "Start", the ticks, "Stop" and "Save and Return"; the analyser has filled.
  void CountAndSave(int ticks) {
    TFRMTC& tc = *run_->DecayMeasurement;
    STEP(TabTo(tc.Button2, 2));
    Press(Qt::Key_Space);
    QCOMPARE(tc.Button2->text(), QStringLiteral("Stop"));
    Tick(tc, ticks);
    Press(Qt::Key_Space);
    QCOMPARE(tc.Button2->text(), QStringLiteral("Start"));
    QVERIFY(tc.Label13->text() != QStringLiteral("1 / 0"));  // a peak has been found
    STEP(TabTo(tc.Button5, 3));
    STEP(SpaceTo(run_->SessionControl.get()));
  }

  void RecordThePrompt() {
    TFRMTC& tc = *run_->DecayMeasurement;
    STEP(OpenAndLoad(run_->SessionControl->Button03,
                     QStringLiteral("Measure an instrumental profile.")));
    const QString excitation = QString::number(ExcitationNm);
    STEP(TabTo(tc.Edit1, 5));
    STEP(TypeOverAndEnter(tc.Edit1, excitation));
    STEP(TabTo(tc.CheckBox1, 3));  // past the 1 nm bandpass and the filter
    Press(Qt::Key_Space);
    QVERIFY(tc.CheckBox1->isChecked());
    STEP(TabTo(tc.Edit2, 1));
    STEP(TypeOverAndEnter(tc.Edit2, excitation));
    STEP(TabTo(tc.ComboBox2, 2));
    STEP(ArrowToEntry(tc.ComboBox2, Qt::Key_Down, QStringLiteral("ND 1.0")));
    STEP(TabTo(tc.CheckBox2, 1));
    Press(Qt::Key_Space);
    QVERIFY(tc.CheckBox2->isChecked());
    STEP(TabTo(tc.Rg3Button[1], 1));
    STEP(ArrowToButton(tc.Rg3Button[2], Qt::Key_Down, 1));  // 100 ns
    STEP(TabTo(tc.CheckBox3, 10));  // the detector, past the multiplier, delay and delay lines
    Press(Qt::Key_Space);
    STEP(TabTo(tc.ComboBox4, 1));
    STEP(ArrowToEntry(tc.ComboBox4, Qt::Key_Down, QStringLiteral("LED-%1").arg(ExcitationNm)));
    STEP(TabTo(tc.CheckBox4, 1));
    Press(Qt::Key_Space);
    QVERIFY(tc.CheckBox3->isChecked() && tc.CheckBox4->isChecked());
    STEP(TabTo(tc.ComboBox5, 4));
    STEP(ArrowToEntry(tc.ComboBox5, Qt::Key_Down, QStringLiteral("TAC-out")));
    STEP(Settle(tc));
    QCOMPARE(tc.Label02->text(), QStringLiteral("Wavelength: %1").arg(ExcitationNm));
    QCOMPARE(tc.Label05->text(), QStringLiteral("Wavelength: %1").arg(ExcitationNm));
    QVERIFY(tc.Label19->text() != QStringLiteral("Rate: 0"));
    STEP(CountAndSave(PromptTicks));
    QVERIFY(run_->SessionControl->CheckBox2->isChecked());
  }

  // The instrument as the prompt left it; the decay's own settings changed.
  void RecordTheDecay() {
    TFRMTC& tc = *run_->DecayMeasurement;
    STEP(OpenAndLoad(run_->SessionControl->Button05,
                     QStringLiteral("Measure a fluorescence decay.")));
    STEP(TabTo(tc.Rg1Button[1], 6));
    STEP(ArrowToButton(tc.Rg1Button[2], Qt::Key_Down, 1));  // 2 nm
    STEP(TabTo(tc.Edit2, 3));
    STEP(TypeOverAndEnter(tc.Edit2, QString::number(EmissionNm)));
    STEP(TabTo(tc.Rg2Button[1], 1));
    STEP(ArrowToButton(tc.Rg2Button[3], Qt::Key_Down, 2));  // 4 nm
    STEP(TabTo(tc.ComboBox2, 1));
    STEP(ArrowToEntry(tc.ComboBox2, Qt::Key_Up, QStringLiteral("None")));
    STEP(TabTo(tc.Edit5, 20));
    STEP(TypeOverAndEnter(tc.Edit5, QString::number(DecayCelsius)));
    STEP(Settle(tc));
    QCOMPARE(tc.Label05->text(), QStringLiteral("Wavelength: %1").arg(EmissionNm));
    QCOMPARE(tc.Label21->text(), QStringLiteral("DegC: %1").arg(DecayCelsius));
    STEP(CountAndSave(DecayTicks));
    TFRMSC& sc = *run_->SessionControl;
    QVERIFY(sc.CheckBox3->isChecked() && sc.Button07->isEnabled());
  }

  void AnalyseAndSave() {
    TFRMSC& sc = *run_->SessionControl;
    TFRMDA& da = *run_->DecayAnalysis;
    STEP(TabTo(sc.Button07, 5));
    STEP(ExpectFocusWithHint(sc, sc.Button07, QStringLiteral("Analyse the measured data.")));
    STEP(SpaceTo(&da));
    QCOMPARE(FocusedName(), QStringLiteral("Button1"));  // "Return"

    // From the far end inwards, so that no bound pushes one typed before it.
    STEP(BackTabTo(da.Edit5, 9));
    STEP(TypeOverAndEnter(da.Edit5, QString::number(RoadRanges.DecayHigh)));
    STEP(BackTabTo(da.Edit4, 1));
    STEP(TypeOverAndEnter(da.Edit4, QString::number(RoadRanges.DecayLow)));
    STEP(BackTabTo(da.Edit2, 5));
    STEP(TypeOverAndEnter(da.Edit2, QString::number(RoadRanges.BackgroundHigh)));
    STEP(BackTabTo(da.Edit1, 1));
    STEP(TypeOverAndEnter(da.Edit1, QString::number(RoadRanges.BackgroundLow)));
    QVERIFY(da.LabelD->text() != QStringLiteral("Decay counts = 0"));
    STEP(TabTo(da.Edit3, 13));
    STEP(TypeOverAndEnter(da.Edit3, RoadTimeCalibration));
    STEP(ExpectAnalysisSettings(da, RoadRanges, RoadTimeCalibration));

    STEP(TabTo(da.Button4, 2));  // "Auto"
    Press(Qt::Key_Space);
    QVERIFY(da.Edit6->text().toDouble() > 0);
    STEP(BackTabTo(da.Button3, 3));  // "Analyse"
    Press(Qt::Key_Space);
    QVERIFY(da.Label11->text() != QStringLiteral("Lifetime = 0.00"));
    QVERIFY(ShownChiSquared(da) > 0);
    QVERIFY(da.Button2->isEnabled());
    STEP(TabTo(da.Button2, 5));  // "Save and Return"
    STEP(SpaceTo(&sc));
    QVERIFY(sc.CheckBox4->isChecked());
    QCOMPARE(FocusedName(), QStringLiteral("Button02"));
  }

  // The table's row of measurement 1 read cell by cell with the arrow keys, a look at the advanced
  // analysis, then "Return".
  void ReadTheResults() {
    TFRMSC& sc = *run_->SessionControl;
    TFRMRS& rs = *run_->Results;
    STEP(TabTo(sc.Button12, 6));
    STEP(ExpectFocusWithHint(sc, sc.Button12,
                             QStringLiteral("View the lifetimes and the activation energy.")));
    STEP(SpaceTo(&rs));
    STEP(TabTo(rs.ResultsTable, 1));
    QCOMPARE(rs.ResultsTable->rowCount(), 1);
    const QTableWidget* table = rs.ResultsTable;
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentItem()->text(), QStringLiteral("1"));  // "No."
    constexpr int LifetimeColumn = 5;
    STEP(PressUntil(
        Qt::Key_Right, [table] { return table->currentColumn() == LifetimeColumn; }, LifetimeColumn,
        QStringLiteral("the lifetime column")));
    const auto saved = ReadSavedSession(RoadReference.toStdString());
    QVERIFY(table->currentItem()->text().startsWith(
        QString::fromStdString(FixedPointText(saved->AnaLifetime[1], 3)) + QStringLiteral(" ± ")));

    // On to the advanced analysis and back: its table, the pile-up box ticked and unticked.
    TFRMAA& aa = *run_->AdvancedAnalysis;
    STEP(TabTo(rs.AdvancedButton, 4));
    STEP(SpaceTo(&aa));
    STEP(TabTo(aa.ComparisonTable, 1));
    QCOMPARE(aa.ComparisonTable->rowCount(), 1);
    STEP(TabTo(aa.PileUpCheckBox, 1));
    Press(Qt::Key_Space);
    QVERIFY(!aa.PileUpCheckBox->isChecked());
    STEP(TabTo(aa.ReturnButton, 5));  // past the fit's report, the two plots and "Save data..."
    STEP(SpaceTo(&rs));
    STEP(TabTo(rs.ReturnButton, 6));
    STEP(SpaceTo(&sc));
  }

  // Select all, the sample's block unticked again, "Export" answered with the report's path.
  void ExportTheReport() {
    TFRMSC& sc = *run_->SessionControl;
    TFRMEX& ex = *run_->Export;
    STEP(TabTo(sc.Button09, 7));
    STEP(
        ExpectFocusWithHint(sc, sc.Button09, QStringLiteral("Export the session to a text file.")));
    STEP(SpaceTo(&ex));
    STEP(TabTo(ex.ButtonA, 2));
    Press(Qt::Key_Space);
    QVERIFY(ex.CheckBoxS->isChecked() && ex.CheckBox01A->isChecked());
    STEP(BackTabTo(ex.CheckBoxS, 1));
    Press(Qt::Key_Space);
    QVERIFY(!ex.CheckBoxS->isChecked());

    bench_->recorder.saveFileAnswer = QString::fromStdString(reportPath_.string());
    STEP(TabTo(ex.Button1, 6));  // past Select all, Clear all and the three boxes of row 1
    Press(Qt::Key_Space);
    QCOMPARE(bench_->recorder.saveRequests.size(), 1);
    const ReadReport report = ReadReportFile(reportPath_);
    QVERIFY(report.WellFormed);
    QStringList headings;
    for (const ReportBlock& block : report.Blocks) headings << block.Heading;
    QCOMPARE(headings, (QStringList{"Prompt 1:", "Decay 1:", "Analysis 1:"}));

    STEP(TabTo(ex.Button2, 1));
    STEP(SpaceTo(&sc));
    QCOMPARE(FocusedName(), QStringLiteral("Button02"));
  }

 private slots:
  void initTestCase() { UseFormFont(); }

  void theRoadIsWalkedWithTheKeyboardAlone() {
    bench_ = std::make_unique<ScreenBench>();
    reportPath_ = bench_->folder.Path() / "keyboard report.txt";
    // Session ABC as the supervisor creates it for system 1, its spectra with it.
    const auto created = CreatedRecord(RoadReference.toStdString(), RoadPassword.toStdString());
    CopySystemSpectra(*created, created->SystemNumber);
    WriteSessionFile(*created);
    run_ = StartProgram(QString());
    QCOMPARE(VisibleScreen(*run_), run_->SessionControl.get());
    STEP(LogIn());
    STEP(PrepareTheSample());
    STEP(RecordThePrompt());
    STEP(RecordTheDecay());
    STEP(AnalyseAndSave());
    STEP(ReadTheResults());
    STEP(ExportTheReport());
    QVERIFY(bench_->recorder.infos.isEmpty());  // no message on the whole road
  }

  void cleanupTestCase() {
    run_.reset();
    bench_.reset();
  }
};

QTEST_MAIN(KeyboardRoadTest)
#include "keyboard_road_test.moc"
