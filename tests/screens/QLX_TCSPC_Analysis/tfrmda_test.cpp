/*
 * Drives the decay analysis screen TFRMDA through a ScreenBench with Qt Test. Each init fills a
 * prepared session, writes a synthetic measurement 1 into it with RecordMeasurement, saves it and
 * creates all screens; cleanup destroys the bench. Tests enter with Open and type into the range,
 * calibration and lifetime edits, and click buttons, spinners and the plot. They then compare edit
 * texts, labels, the set of enabled controls, plot pixels, accessible texts and info messages.
 * They also read the session file and notebook lines written on leaving.
 */
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/program.h"
#include "harness/user_input.h"
#include "model/analysis/analysis_ranges.h"
#include "model/text/fixed_point_text.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda_layout.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/accessible_text.h"
#include "support/enabled_names.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace {

// Plot pixels are compared against these colours. Fits and zero lines are Green, and parts of the
// residual plot where nothing is drawn stay Black.
const QColor Green(0, 255, 0);
const QColor Black(0, 0, 0);

// Measurement 1 as the spectrometer records it: a narrow prompt at channel 200 on a background
// of 10 counts, and the decay of a 5 ns lifetime (100 channels of 0.05 ns) excited by it on a
// background of 5 counts.
void RecordMeasurement(TSessionRecord& record) {
  Histogram& prompt = record.PromptCounts[1];
  Histogram& decay = record.DecayCounts[1];
  double excited = 0.0;
  for (int c = 1; c <= ChannelCount; ++c) {
    // A Gaussian of height 10000 and width 3 channels, centred on channel 200. At channel 200 the
    // prompt is 10000 + 10 = 10010.
    const double pulse = 10000.0 * std::exp(-0.5 * std::pow((c - 200) / 3.0, 2));
    // The excited level shrinks by exp(-1/100) per channel and gains a tenth of the pulse. It
    // therefore decays with a lifetime of 100 channels, which is 5 ns at 0.05 ns per channel.
    excited = excited * std::exp(-1.0 / 100.0) + pulse * 0.1;
    prompt[c] = static_cast<std::int32_t>(std::lround(pulse)) + 10;
    decay[c] = static_cast<std::int32_t>(std::lround(excited)) + 5;
  }
  record.PromptRecorded[1] = true;
  record.DecayRecorded[1] = true;
}

// Returns the edits' texts in the order given.
QStringList Texts(std::initializer_list<const QLineEdit*> edits) {
  QStringList texts;
  for (const QLineEdit* edit : edits) texts << edit->text();
  return texts;
}

}  // namespace

class DecayAnalysisTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench;
  // Taken from the bench's program in init, and valid only until cleanup destroys the bench.
  TFRMDA* da = nullptr;

  // Enters the screen as session control's buttons do.
  void Open() { bench->ArriveAt(TScreen::DecayAnalysis, da); }

  // The four bounds in order: background low and high, then decay low and high.
  QStringList Ranges() const { return Texts({da->Edit1, da->Edit2, da->Edit4, da->Edit5}); }

  // Names of the listed controls that are enabled, so a whole state can be compared as one list.
  QStringList Enabled() const {
    return EnabledNames({da->Button1, da->Button2, da->Button3, da->Button4, da->Edit1, da->Edit2,
                         da->Edit3, da->Edit4, da->Edit5, da->Edit6, da->UpDown1, da->UpDown2,
                         da->UpDown3, da->UpDown4});
  }

  // Clicks where the user clicks on the window, so the click reaches the control under it.
  void ClickPlot(QPoint inPlot) {
    // The point is mapped from plot to form coordinates and sent to the window, so Qt delivers the
    // click by position, as it does a real one.
    QTest::mouseClick(da->windowHandle(), Qt::LeftButton, {}, da->PaintBox1->mapTo(da, inPlot));
  }

  // The ranges for the recorded measurement: background 1..100, decay 150..1500.
  void SetWorkingRanges() {
    // Edit1 keeps its start value of 1.
    TypeAndEnter(da->Edit2, QStringLiteral("100"));
    TypeAndEnter(da->Edit4, QStringLiteral("150"));
    TypeAndEnter(da->Edit5, QStringLiteral("1500"));
  }

 private slots:
  void initTestCase() { UseFormFont(); }

  void init() {
    bench = std::make_unique<ScreenBench>();
    FillPreparedSession(bench->Session);
    // The synthetic curves are written into the session before it is saved.
    RecordMeasurement(bench->Session);
    QVERIFY(SaveSession(WorkingSessionFolder, bench->Session));
    bench->CreateAllScreens();
    da = bench->program->DecayAnalysis.get();
  }

  void cleanup() { bench.reset(); }

  void controlsStandAtTheirPlacesInTabOrder() {
    Open();
    QCOMPARE(LayoutProblems(*da, TfrmdaLayout), QStringList());
    QCOMPARE(da->size(), QSize(528, 516));
    QCOMPARE(da->windowTitle(), QStringLiteral("Qelti - Lumidor - Decay Analysis"));
    QCOMPARE(da->Button2->text(), QStringLiteral("Save and Return"));
    QCOMPARE(da->Button3->text(), QStringLiteral("Analyse"));
    QCOMPARE(da->Button4->text(), QStringLiteral("Auto"));
    QCOMPARE(da->Label7->text(), QStringLiteral("Time calibration (ns/ch)"));
    QCOMPARE(da->Label10->text(), QStringLiteral("Range 0.1 to 100.0"));

    // Save and Return is disabled, so Tab passes over it back to the first edit.
    const QStringList expected{"Edit1",   "Edit2", "UpDown1", "UpDown1", "UpDown2", "UpDown2",
                               "Edit4",   "Edit5", "UpDown3", "UpDown3", "UpDown4", "UpDown4",
                               "Button3", "Edit3", "Edit6",   "Button4", "Button1", "Edit1"};
    QStringList order;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      // Focus on an unnamed child, such as a spinner's arrow, is listed under its parent's name,
      // so each UpDown appears twice.
      order << (focus->objectName().isEmpty() ? focus->parentWidget()->objectName()
                                              : focus->objectName());
    }
    QCOMPARE(order, expected);
  }

  void afterAResetTheScreenShowsTheStartValues() {
    bench->Session.PromptCounts[1][1] = 2147483647;  // the sums are wider than one channel's counts
    bench->Session.PromptCounts[1][2] = 2147483647;
    Open();
    // A fresh visit sets the bounds to 1, 2, 3 and 4, with calibration and lifetime at zero.
    QCOMPARE(Ranges(), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(da->UpDown4->Position(), 4);
    QCOMPARE(da->Edit3->text(), QStringLiteral("0.00000"));
    QCOMPARE(da->Edit6->text(), QStringLiteral("0.00"));
    QCOMPARE(da->Label11->text(), QStringLiteral("Lifetime = 0.00"));
    QCOMPARE(da->Label12->text(), QStringLiteral("Chi-squared = 0.0000"));
    // The prompt's background over channels 1..2 sums to 2 × 2147483647 = 4294967294, beyond a
    // 32-bit int. The decay's background is 5 + 5 = 10, and the prompt over the decay range 3..4
    // is 10 + 10 = 20.
    QCOMPARE(da->LabelA->text(), QStringLiteral("Prompt counts = 4294967294"));
    QCOMPARE(da->LabelB->text(), QStringLiteral("Decay counts = 10"));
    QCOMPARE(da->LabelC->text(), QStringLiteral("Prompt counts = 20"));
    QCOMPARE(Enabled(),
             (QStringList{"Button1", "Button3", "Button4", "Edit1", "Edit2", "Edit3", "Edit4",
                          "Edit5", "Edit6", "UpDown1", "UpDown2", "UpDown3", "UpDown4"}));
    // Focus starts on Button1, the button that goes back to session control.
    QCOMPARE(QApplication::focusWidget(), da->Button1);

    // Widened, the decay range shows the fit not yet made flat on the bottom row, and the
    // residuals flat on the zero line.
    TypeAndEnter(da->Edit5, QStringLiteral("800"));
    const QImage data = da->PaintBox1->grab().toImage();
    const QImage residuals = da->PaintBox2->grab().toImage();
    // Columns 1, 50 and 99 lie inside the widened range 3..800, at 8 channels per column. The
    // unfitted curve sits on row 198 and the residual line on row 25. Column 300 lies past the
    // range and stays Black.
    for (int x : {1, 50, 99}) {
      QCOMPARE(data.pixelColor(x, 198), Green);
      QCOMPARE(data.pixelColor(x, 197) == Green, false);
      QCOMPARE(residuals.pixelColor(x, 25), Green);
      QCOMPARE(residuals.pixelColor(x, 24) == Green, false);
    }
    QCOMPARE(residuals.pixelColor(300, 25), Black);
  }

  void analyseNeedsCalibrationThenEstimate() {
    Open();
    SetWorkingRanges();
    // Without a calibration, both Analyse and Auto report it, giving the first two info messages.
    QTest::mouseClick(da->Button3, Qt::LeftButton);
    QCOMPARE(bench->recorder.infos, QStringList{"Invalid time calibration."});
    QTest::mouseClick(da->Button4, Qt::LeftButton);
    QCOMPARE(bench->recorder.infos.last(), QStringLiteral("Invalid time calibration."));

    // The calibration is shown with five decimals.
    TypeAndEnter(da->Edit3, QStringLiteral("0.05"));
    QCOMPARE(da->Edit3->text(), QStringLiteral("0.05000"));
    QTest::mouseClick(da->Button3, Qt::LeftButton);
    // With a calibration but a zero lifetime, the third message names the estimate. Saving stays
    // disabled and chi-squared stays zero.
    QCOMPARE(bench->recorder.infos.last(), QStringLiteral("Invalid lifetime estimate."));
    QCOMPARE(bench->recorder.infos.size(), 3);
    QVERIFY(!da->Button2->isEnabled());
    QCOMPARE(da->Label12->text(), QStringLiteral("Chi-squared = 0.0000"));

    // The automatic estimate lies near the 5 ns of the recording.
    QTest::mouseClick(da->Button4, Qt::LeftButton);
    const double estimate = da->Edit6->text().toDouble();
    QVERIFY2(estimate > 3.0 && estimate < 7.0, qPrintable(da->Edit6->text()));
    QCOMPARE(da->Label11->text(), QStringLiteral("Lifetime = 0.00"));

    // A typed lifetime shows four decimals, and after the fit it shows two.
    TypeAndEnter(da->Edit6, QStringLiteral("5"));
    QCOMPARE(da->Edit6->text(), QStringLiteral("5.0000"));
    QTest::mouseClick(da->Button3, Qt::LeftButton);
    QCOMPARE(bench->recorder.infos.size(), 3);
    // Analyse adds no message, shows the lifetime and a chi-squared with four decimals, and
    // enables Save and Return.
    QCOMPARE(da->Label11->text(), QStringLiteral("Lifetime = 5.00"));
    QCOMPARE(da->Label12->text(),
             QStringLiteral("Chi-squared = ") +
                 QString::fromStdString(FixedPointText(da->Analysis().ChiSquared, 4)));
    QVERIFY(da->Analysis().ChiSquared < 1.0f);  // the model the data were made with
    QCOMPARE(da->Edit6->text(), QStringLiteral("5.00"));
    QVERIFY(da->Button2->isEnabled());
    QCOMPARE(da->LabelD->text(), QStringLiteral("Decay counts = %1")
                                     .arg(RangeSum(bench->Session.DecayCounts[1], 150, 1500)));
    // The fit follows the decay: on screen it lies on the decay's dots at its peak.
    const int peakColumn = (210 - 1) / 8 + 1;
    const QImage data = da->PaintBox1->grab().toImage();
    int greenRows = 0;
    for (int y = 1; y < 120; ++y) greenRows += data.pixelColor(peakColumn, y) == Green ? 1 : 0;
    QVERIFY(greenRows > 0);

    // Leaving and coming back starts a new visit: nothing analysed yet.
    QTest::mouseClick(da->Button1, Qt::LeftButton);
    QVERIFY(bench->program->SessionControl->isVisible());
    Open();
    QVERIFY(!da->Button2->isEnabled());
    QCOMPARE(Ranges(), (QStringList{"1", "100", "150", "1500"}));
    QCOMPARE(da->Edit3->text(), QStringLiteral("0.05000"));
    QCOMPARE(da->Edit6->text(), QStringLiteral("0.00"));
  }

  // The plots' texts follow what they show: the ranges with the count labels' sums, the result
  // labels' lifetime and chi-squared, the largest residuals of the fit; the result box tells
  // once that the analysis is done.
  void thePlotsAreDescribedAndADoneAnalysisIsTold() {
    Open();
    SetWorkingRanges();
    QCOMPARE(AccessibleName(da->PaintBox1), QStringLiteral("Decay analysis"));
    QCOMPARE(AccessibleName(da->PaintBox2), QStringLiteral("Residuals"));
    // The expected text is built from the same range sums the count labels show.
    const Histogram& prompt = bench->Session.PromptCounts[1];
    const Histogram& decay = bench->Session.DecayCounts[1];
    const QString ranges =
        QStringLiteral(
            "Background range 1 to 100: prompt %1 counts, decay %2 counts. Decay "
            "range 150 to 1500: prompt %3 counts, decay %4 counts.")
            .arg(RangeSum(prompt, 1, 100))
            .arg(RangeSum(decay, 1, 100))
            .arg(RangeSum(prompt, 150, 1500))
            .arg(RangeSum(decay, 150, 1500));
    QCOMPARE(AccessibleDescription(da->PaintBox1), ranges + QStringLiteral(" Not analysed yet."));
    QCOMPARE(AccessibleDescription(da->PaintBox2),
             QStringLiteral("No residuals yet: the line lies on zero."));
    QCOMPARE(AccessibleName(da->Label11), QStringLiteral("Lifetime = 0.00"));

    TypeAndEnter(da->Edit3, QStringLiteral("0.05"));
    TypeAndEnter(da->Edit6, QStringLiteral("5"));
    QTest::mouseClick(da->Button3, Qt::LeftButton);
    // Chi-squared is taken as it is displayed, so the texts can be compared exactly.
    const QString chiSquared = da->Label12->text().section(QStringLiteral(" = "), 1);
    const QString result = QStringLiteral("lifetime 5.00 ns, chi-squared ") + chiSquared;
    QCOMPARE(AccessibleDescription(da->PaintBox1), ranges + " Fit: " + result + ".");
    QCOMPARE(AccessibleName(da->Label11), "Analysis done: " + result + ".");

    // The first residual told is the largest over the decay range.
    const TDecayAnalysis& a = da->Analysis();
    // Finds the channel over 150..1500 with the largest absolute residual, keeping the first one
    // on a tie. The description must start with it: a plus sign if positive, two decimals, then
    // its channel.
    int largest = 150;
    for (int c = 150; c <= 1500; ++c)
      if (std::fabs(a.Residuals[c]) > std::fabs(a.Residuals[largest])) largest = c;
    const QString residuals = AccessibleDescription(da->PaintBox2);
    QVERIFY2(residuals.startsWith(
                 QStringLiteral("Largest weighted residuals over the decay range: %1%2 at "
                                "channel %3, ")
                     .arg(a.Residuals[largest] > 0 ? "+" : "")
                     .arg(QString::fromStdString(FixedPointText(a.Residuals[largest], 2)))
                     .arg(largest)),
             qPrintable(residuals));

    // A new visit reads the result box as it shows itself again.
    QTest::mouseClick(da->Button1, Qt::LeftButton);
    // After returning without saving, the result box's name is its plain label text again.
    Open();
    QCOMPARE(AccessibleName(da->Label11), QStringLiteral("Lifetime = 0.00"));
  }

  void saveAndReturnStoresTheAnalysis() {
    Open();
    SetWorkingRanges();
    TypeAndEnter(da->Edit3, QStringLiteral("0.05"));
    TypeAndEnter(da->Edit6, QStringLiteral("4.5"));
    QTest::mouseClick(da->Button3, Qt::LeftButton);
    // Kept before leaving, because the saved chi-squared must equal it exactly.
    const float chiSquared = da->Analysis().ChiSquared;
    QTest::mouseClick(da->Button2, Qt::LeftButton);
    QVERIFY(bench->program->SessionControl->isVisible());
    const auto file = ReadSavedSession("ABC");
    // Saving stores measurement 1's analysis and the last-used bounds and calibration. It also
    // writes one notebook line with the lifetime, the decay range and a positive LifetimeSigmaNs.
    QVERIFY(file->AnalysisSaved[1]);
    QCOMPARE(file->AnaLifetime[1], 4.5f);
    QCOMPARE(file->AnaChiSquared[1], chiSquared);
    QCOMPARE(file->AnaDecayHigh[1], 1500);
    QCOMPARE(file->LastBackgroundHigh, 100);
    QCOMPARE(file->LastTimeCalibration, 0.05f);
    const auto lines = NotebookLines("ABC");
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(lines[0][NotebookKey::Event].get<std::string>(),
             std::string(NotebookEvent::AnalysisSaved));
    QCOMPARE(lines[0][NotebookKey::Measurement].get<int>(), 1);
    QCOMPARE(lines[0][NotebookKey::LifetimeNs].get<double>(), 4.5);
    QCOMPARE(lines[0][NotebookKey::DecayChannels][1].get<int>(), 1500);
    QVERIFY(lines[0][NotebookKey::LifetimeSigmaNs].get<double>() > 0.0);

    // Back again, the measurement is only shown.
    Open();
    QCOMPARE(Enabled(), QStringList{"Button1"});
    QCOMPARE(da->Label11->text(), QStringLiteral("Lifetime = 4.50"));
  }

  void rangeEditsFallBackAndHoldHugeNumbers() {
    Open();
    SetWorkingRanges();
    // Letters in Edit2 set it back to its start value, 2. A huge number in Edit5 is held at 4096,
    // and a huge negative number in Edit1 leaves it at 1.
    TypeAndEnter(da->Edit2, QStringLiteral("abc"));
    QCOMPARE(Ranges(), (QStringList{"1", "2", "150", "1500"}));
    TypeAndEnter(da->Edit5, QStringLiteral("99999999999"));
    QCOMPARE(Ranges(), (QStringList{"1", "2", "150", "4096"}));
    TypeAndEnter(da->Edit1, QStringLiteral("-99999999999"));
    QCOMPARE(Ranges(), (QStringList{"1", "2", "150", "4096"}));
    // Leaving with Tab takes the text as Enter does.
    da->Edit4->setFocus();
    da->Edit4->selectAll();
    QTest::keyClicks(da->Edit4, QStringLiteral("1.5"));
    QTest::keyClick(da->Edit4, Qt::Key_Tab);
    // 1.5 is not taken as a bound, so Edit4 falls back to its start value, 3, and its spinner
    // follows.
    QCOMPARE(Ranges(), (QStringList{"1", "2", "3", "4096"}));
    QCOMPARE(da->UpDown3->Position(), 3);
  }

  void plotClickSetsTheBoundOfTheFocusedEdit() {
    Open();
    SetWorkingRanges();
    // The clicked edit keeps the focus, so a plot click sets that bound. An x of 513 is held at
    // column 512, giving 4096, and an x of 100 gives 800.
    QTest::mouseClick(da->Edit5, Qt::LeftButton);
    ClickPlot({513, 100});  // the frame: held at column 512
    QCOMPARE(da->Edit5->text(), QStringLiteral("4096"));
    QCOMPARE(QApplication::focusWidget(), da->Edit5);
    ClickPlot({100, 100});
    QCOMPARE(da->Edit5->text(), QStringLiteral("800"));

    // With a button focused, a plot click changes no bound and the screen stays open.
    da->Button1->setFocus();
    ClickPlot({20, 100});
    QCOMPARE(Ranges(), (QStringList{"1", "100", "150", "800"}));
    QVERIFY(bench->program->DecayAnalysis->isVisible());
  }

  void spinnersGoThroughTheSetters() {
    Open();
    // 4093 in the lowest bound pushes the other three up by one each, reaching 4096 at the top.
    TypeAndEnter(da->Edit1, QStringLiteral("4093"));
    QCOMPARE(Ranges(), (QStringList{"4093", "4094", "4095", "4096"}));
    // The bounds above are already at the top, so Up leaves 4093 and the focus goes to the
    // spinner's edit.
    QTest::mouseClick(da->UpDown1->UpArrow, Qt::LeftButton);
    QCOMPARE(da->Edit1->text(), QStringLiteral("4093"));
    QCOMPARE(da->UpDown1->Position(), 4093);
    QCOMPARE(QApplication::focusWidget(), da->Edit1);

    // Down from the top pushes every bound below it.
    QTest::mouseClick(da->UpDown4->DownArrow, Qt::LeftButton);
    QCOMPARE(Ranges(), (QStringList{"4092", "4093", "4094", "4095"}));
    QCOMPARE(da->UpDown1->Position(), 4092);
    QCOMPARE(QApplication::focusWidget(), da->Edit5);

    // An arrow key on a focused arrow steps its bound the same way.
    da->UpDown1->UpArrow->setFocus(Qt::TabFocusReason);
    // Down on UpDown1's arrow steps only Edit1, from 4092 to 4091, since no bound lies below it.
    // The focus goes to Edit1.
    QTest::keyClick(da->UpDown1->UpArrow, Qt::Key_Down);
    QCOMPARE(Ranges(), (QStringList{"4091", "4093", "4094", "4095"}));
    QCOMPARE(QApplication::focusWidget(), da->Edit1);
  }

  void savedAnalysisIsOnlyShown() {
    // A saved analysis with a flat fit of 100 and residuals of +9 at channel 400 and -9 at channel
    // 800, with zero elsewhere.
    bench->Session.AnalysisSaved[1] = true;
    bench->Session.AnaBackgroundLow[1] = 10;
    bench->Session.AnaBackgroundHigh[1] = 20;
    bench->Session.AnaDecayLow[1] = 81;
    bench->Session.AnaDecayHigh[1] = 4000;
    bench->Session.AnaTimeCalibration[1] = 0.025f;
    bench->Session.AnaLifetime[1] = 3.5f;
    bench->Session.AnaChiSquared[1] = 1.2345f;
    for (int c = 1; c <= ChannelCount; ++c) {
      bench->Session.AnaFittedCurve[1][c] = 100.0f;  // row 122
      bench->Session.AnaResiduals[1][c] = c == 400 ? 9.0f : c == 800 ? -9.0f : 0.0f;
    }
    QVERIFY(SaveSession(WorkingSessionFolder, bench->Session));
    Open();
    QCOMPARE(Ranges(), (QStringList{"10", "20", "81", "4000"}));
    QCOMPARE(da->Edit3->text(), QStringLiteral("0.02500"));
    QCOMPARE(da->Edit6->text(), QStringLiteral("3.50"));
    QCOMPARE(da->Label11->text(), QStringLiteral("Lifetime = 3.50"));
    QCOMPARE(da->Label12->text(), QStringLiteral("Chi-squared = 1.2345"));
    QCOMPARE(Enabled(), QStringList{"Button1"});
    const QImage data = da->PaintBox1->grab().toImage();
    // The fit of 100 is drawn on row 122, here at column 200.
    QCOMPARE(data.pixelColor(200, 122), Green);
    const QImage residuals = da->PaintBox2->grab().toImage();
    QCOMPARE(residuals.pixelColor(50, 1), Green);    // channel 400, beyond the top cap
    QCOMPARE(residuals.pixelColor(100, 48), Green);  // channel 800, beyond the bottom cap

    // Leaving a saved analysis still writes its bounds and calibration as the last used, and keeps
    // the stored lifetime.
    QTest::mouseClick(da->Button1, Qt::LeftButton);
    QVERIFY(bench->program->SessionControl->isVisible());
    const auto file = ReadSavedSession("ABC");
    QCOMPARE(file->LastBackgroundLow, 10);
    QCOMPARE(file->LastDecayLow, 81);
    QCOMPARE(file->LastDecayHigh, 4000);
    QCOMPARE(file->LastTimeCalibration, 0.025f);
    QCOMPARE(file->AnaLifetime[1], 3.5f);
  }
};

// Supplies main, which creates the application and runs the test slots.
QTEST_MAIN(DecayAnalysisTest)
#include "tfrmda_test.moc"
