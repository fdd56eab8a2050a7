/*
 * Drives the decay measurement screen TFRMTC through a ScreenBench with Qt Test, acting as a
 * student would. Each test's init fills a prepared session, saves it to the working folder, calls
 * SeedRandom with a fixed seed and creates all screens; cleanup destroys the bench, so no state
 * carries from one test to the next. Tests enter with Open and act through clicks, keys and typed
 * text. Time passes only when Tick calls Timer1Timer, so every change between ticks must happen at
 * once. Results are read back from labels, lamp colours, accessible texts, the instrument's
 * settings, and the saved session file and its notebook lines.
 */
#include <QApplication>
#include <QSet>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/program.h"
#include "harness/user_input.h"
#include "model/common/random.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC/tfrmtc_layout.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/accessible_text.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace {

// Picks a list entry as a user does, through the list's keyboard.
void Pick(QComboBox* list, int index) {
  // Focus comes first so the key clicks reach this list, and the list moves one entry per key so
  // it changes its index the way keyboard use does. The index must name an existing entry, because
  // the keys stop at the list's ends.
  list->setFocus();
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

// Reads the colour a status lamp shows now, so the tests can tell a moving state from a steady
// one.
QColor LampColour(const StatusLamp* lamp) {
  return lamp->Colour();
}

}  // namespace

// Each private slot is one test, and Qt Test runs init before it and cleanup after it, so bench
// and tc always belong to a fresh set of screens.
class DecayMeasurementTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench;
  // Taken from the bench's program in init and owned by the bench, so it points at a live screen
  // only between init and cleanup.
  TFRMTC* tc = nullptr;

  // Enters the screen as session control's buttons do.
  void Open(TCurve curve) { ArriveAtMeasurement(tc, curve); }

  // Calls the screen's timer handler directly, so the test decides exactly how many ticks pass and
  // no real timer runs.
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) tc->Timer1Timer();
  }

  // Most controls stay disabled until a sample is loaded, as
  // recordingModeOffersOnlyLoadSampleAndReturn checks.
  void LoadSample() { QTest::mouseClick(tc->Button1, Qt::LeftButton); }

  // Lamp and detector on and both shutters open.
  void SwitchOn() {
    for (QCheckBox* on : {tc->CheckBox1, tc->CheckBox2, tc->CheckBox3, tc->CheckBox4})
      on->setChecked(true);
  }

  // The clock the screen paces its plot's text by, moved by the test alone.
  std::uint32_t clockMs = 0;
  // The clock moves before the tick, so the screen reads 100 ms on the first tick, 200 ms on the
  // second, and so on.
  void TickAfter100Ms() {
    clockMs += 100;
    Tick();
  }

 private slots:
  void initTestCase() { UseFormFont(); }

  // The prepared session is saved before the screens are created, and later checks read it back as
  // "ABC". The fixed seed makes the simulated counts the same on every run.
  void init() {
    bench = std::make_unique<ScreenBench>();
    FillPreparedSession(bench->Session);
    QVERIFY(SaveSession(WorkingSessionFolder, bench->Session));
    SeedRandom(2024);
    bench->CreateAllScreens();
    bench->program->State.LoggedIn = true;  // as session control leaves it for a prepared sample
    tc = bench->program->DecayMeasurement.get();
  }

  void cleanup() { bench.reset(); }

  // Label13 shows peak channel / counts, so "1 / 0" means an empty histogram. Radio button 1 of
  // RadioGroup6 is checked on entry.
  void controlsStandAtTheirPlacesWithTheirCaptions() {
    Open(TCurve::Decay);
    QCOMPARE(LayoutProblems(*tc, TfrmtcLayout), QStringList());
    QCOMPARE(tc->Button1->text(), QStringLiteral("Load Sample"));
    QCOMPARE(tc->Button5->text(), QStringLiteral("Save and Return"));
    QCOMPARE(tc->Label01->palette().color(QPalette::WindowText), QColor(Qt::blue));  // a title
    QCOMPARE(tc->Label13->text(), QStringLiteral("1 / 0"));
    QCOMPARE(tc->ComboBox5->itemText(3), QStringLiteral("TAC-out"));
    QCOMPARE(tc->ComboBox4->findText(QStringLiteral("LD-400")) >= 0, true);
    QCOMPARE(tc->Rg6Button[6]->text(), QStringLiteral("1M"));
    QVERIFY(tc->Rg6Button[1]->isChecked());
  }

  // Before a sample is loaded, only Load Sample and Return work, and Return holds the focus.
  // Loading disables Load Sample and enables Start, the excitation edit and RadioGroup6.
  void recordingModeOffersOnlyLoadSampleAndReturn() {
    Open(TCurve::Prompt);
    QVERIFY(tc->Button1->isEnabled());
    QVERIFY(tc->Button4->isEnabled());
    QVERIFY(tc->Button4->hasFocus());
    for (QWidget* off : std::initializer_list<QWidget*>{tc->Button2, tc->Button3, tc->Button5,
                                                        tc->Edit1, tc->ComboBox4, tc->RadioGroup6})
      QVERIFY(!off->isEnabled());
    LoadSample();
    QVERIFY(!tc->Button1->isEnabled());
    QVERIFY(tc->Button2->isEnabled() && tc->Edit1->isEnabled() && tc->RadioGroup6->isEnabled());
  }

  // Pressed with Space, "Load Sample" closes and hands the focus to "Start", not to "Return".
  void loadSampleByKeyHandsTheFocusToStart() {
    Open(TCurve::Prompt);
    // Shift+Tab from Return lands on Load Sample, so Load Sample comes just before Return in the
    // tab order.
    QTest::keyClick(tc->Button4, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tc->Button1);
    QTest::keyClick(tc->Button1, Qt::Key_Space);
    QVERIFY(!tc->Button1->isEnabled());
    // Load Sample is now disabled, so the focus must move, and it goes to Button2 rather than on
    // to Button4.
    QCOMPARE(QApplication::focusWidget(), tc->Button2);
  }

  void excitationMovesOneNanometrePerTickToTheClampedTarget() {
    Open(TCurve::Decay);
    LoadSample();
    // 850 is above the range, so the edit shows 800 as the target. The wavelength starts at 200
    // and gains 1 nm per tick: tick 1 shows 201.0, ticks 1 + 1 + 597 = 599 show 799.0, and tick
    // 600 reaches 800, shown without a decimal and with the lamp green.
    TypeAndEnter(tc->Edit1, QStringLiteral("850"));
    QCOMPARE(tc->Edit1->text(), QStringLiteral("800"));
    Tick();
    QCOMPARE(tc->Label02->text(), QStringLiteral("Wavelength: 201.0"));
    // While the wavelength moves, the lamp shows red on one tick and (128, 0, 0) on the next.
    QCOMPARE(LampColour(tc->Shape1), QColor(Qt::red));
    Tick();
    QCOMPARE(LampColour(tc->Shape1), QColor(128, 0, 0));
    Tick(597);
    QCOMPARE(tc->Label02->text(), QStringLiteral("Wavelength: 799.0"));
    Tick();
    QCOMPARE(tc->Label02->text(), QStringLiteral("Wavelength: 800"));
    QCOMPARE(LampColour(tc->Shape1), QColor(Qt::green));
    QCOMPARE(tc->Edit1->text(), QStringLiteral("800"));
  }

  // No tick runs in between: each switch is in the settings the moment it changes.
  void everySwitchReachesTheSettingsAsItIsChanged() {
    Open(TCurve::Decay);
    LoadSample();
    // Held by reference, so each check sees the settings as they stand at that moment.
    const TInstrumentSettings& s = tc->Instrument().Settings;
    // Each case ticks or unticks one control and names a condition on the settings that must hold
    // straight after. The what field is the failure message. The CG1Box[5] and CheckBox4 pairs
    // check both directions, on and then off.
    const struct {
      QAbstractButton* control;
      bool ticked;
      std::function<bool(const TInstrumentSettings&)> holds;
      const char* what;
    } cases[] = {
        {tc->Rg1Button[4], true, [](auto& t) { return t.Excitation.Bandpass == 4; }, "8 nm"},
        {tc->Rg2Button[6], true, [](auto& t) { return t.Emission.Bandpass == 6; }, "32 nm"},
        {tc->CheckBox1, true, [](auto& t) { return t.Excitation.ShutterOpen; }, "shutter"},
        {tc->CheckBox2, true, [](auto& t) { return t.Emission.ShutterOpen; }, "shutter"},
        {tc->Rg3Button[3], true, [](auto& t) { return t.TacRange == 3; }, "200 ns"},
        {tc->Rg4Button[2], true, [](auto& t) { return t.RangeMultiplier == 2; }, "x10"},
        {tc->Rg5Button[1], true, [](auto& t) { return t.DelaySide == TDelaySide::Start; }, "start"},
        {tc->Rg5Button[2], true, [](auto& t) { return t.DelaySide == TDelaySide::Stop; }, "stop"},
        {tc->CG1Box[5], true, [](auto& t) { return t.DelayLines[5]; }, "16 ns line in"},
        {tc->CG1Box[5], false, [](auto& t) { return !t.DelayLines[5]; }, "16 ns line out"},
        {tc->CheckBox3, true, [](auto& t) { return t.DetectorOn; }, "detector"},
        {tc->CheckBox4, true, [](auto& t) { return t.LampOn; }, "lamp"},
        {tc->CheckBox4, false, [](auto& t) { return !t.LampOn; }, "lamp off"},
    };
    for (const auto& c : cases) {
      // No Tick runs between setting the control and checking the condition, so a change that
      // waited for the timer would fail here.
      QVERIFY2(SetTicked(c.control, c.ticked), c.what);
      QVERIFY2(c.holds(s), c.what);
    }
    // The arrow keys move the choice within a group, as a click does.
    tc->Rg4Button[2]->setFocus();
    QTest::keyClick(tc->Rg4Button[2], Qt::Key_Down);
    QVERIFY(tc->Rg4Button[3]->isChecked());
    QCOMPARE(s.RangeMultiplier, 3);
  }

  void lettersInTheFrequencyEditKeepTheFrequency() {
    Open(TCurve::Decay);
    LoadSample();
    // Text that is not a number is replaced by "Error", and LampFrequency stays at 1000.
    TypeAndEnter(tc->Edit3, QStringLiteral("abc"));
    QCOMPARE(tc->Edit3->text(), QStringLiteral("Error"));
    QCOMPARE(tc->Instrument().Settings.LampFrequency, 1000);
  }

  void aSlowerLampLowersTheFrequency() {
    Open(TCurve::Decay);
    LoadSample();
    const int laser = tc->ComboBox4->findText(QStringLiteral("LD-400"));
    Pick(tc->ComboBox4, laser);
    // With LD-400 the label offers 1 to 5000, so 5000 is accepted as typed.
    QCOMPARE(tc->Label09->text(), QStringLiteral("Min: 1   Max: 5000"));
    TypeAndEnter(tc->Edit3, QStringLiteral("5000"));
    QCOMPARE(tc->Instrument().Settings.LampFrequency, 5000);
    // Switching to LED-310 brings the frequency of 5000 down to 1000, both in the settings and in
    // the edit.
    Pick(tc->ComboBox4, tc->ComboBox4->findText(QStringLiteral("LED-310")));
    QCOMPARE(tc->Instrument().Settings.LampFrequency, 1000);
    QCOMPARE(tc->Edit3->text(), QStringLiteral("1000"));
  }

  void temperatureIsHeldToTheSessionsRange() {
    // The session's range sets the limits of the temperature edit and its label.
    bench->Session.MinTemperature = 20;
    bench->Session.MaxTemperature = 60;
    Open(TCurve::Decay);
    QCOMPARE(tc->Label22->text(), QStringLiteral("Min: 20   Max: 60"));
    LoadSample();
    // The target is kept as 100 times the degrees shown. 60 is kept as 6000, 70 is clamped to 60,
    // and 10 is raised to 20, giving 2000. x1 shows Error and the last target, 2000, stays.
    const struct {
      const char* typed;
      const char* shown;
      int target;
    } cases[] = {{"60", "60", 6000}, {"70", "60", 6000}, {"10", "20", 2000}, {"x1", "Error", 2000}};
    for (const auto& c : cases) {
      TypeAndEnter(tc->Edit5, QString::fromLatin1(c.typed));
      QCOMPARE(tc->Edit5->text(), QString::fromLatin1(c.shown));
      QCOMPARE(tc->Instrument().Settings.TemperatureTarget, c.target);
    }
  }

  void aStoredDecayOpensReadOnlyWhileTheMissingPromptCanBeRecorded() {
    // Measurement 1 has a stored decay with 10 counts in channel 1.
    bench->Session.DecayRecorded[1] = true;
    bench->Session.DecayCounts[1][1] = 10;
    Open(TCurve::Decay);
    // With the decay stored, Load Sample and RadioGroup6 are off, but Return and the cursor
    // spinner still work.
    QVERIFY(!tc->Button1->isEnabled());
    QVERIFY(!tc->RadioGroup6->isEnabled());
    QVERIFY(tc->Button4->isEnabled() && tc->UpDown1->isEnabled());
    // One tick draws the stored curve: pixel (1, 155) turns red, and Label13 reads peak channel 1
    // with 10 counts.
    Tick();
    QCOMPARE(tc->Display().Plot.Pixel(1, 155), Colours::Red);
    QCOMPARE(tc->Label13->text(), QStringLiteral("1 / 10"));
    // Returning and then entering for the prompt, which is not yet recorded, enables Load Sample
    // again.
    QTest::mouseClick(tc->Button4, Qt::LeftButton);
    Open(TCurve::Prompt);
    QVERIFY(tc->Button1->isEnabled());
  }

  void returnRightAfterEnteringWritesNothing() {
    // The file is deleted first, so if it is still missing afterwards, Return wrote nothing.
    std::filesystem::remove(SessionFilePath("ABC"));
    Open(TCurve::Decay);
    QTest::mouseClick(tc->Button4, Qt::LeftButton);
    QVERIFY(!std::filesystem::exists(SessionFilePath("ABC")));
    QVERIFY(bench->program->SessionControl->isVisible());
  }

  void recordedPromptAndDecayLandInTheFileAndOfferTheAnalysis() {
    // Records the prompt and then the decay, each with all four switches on and five counting
    // ticks, and leaves each time with Save and Return.
    for (const TCurve curve : {TCurve::Prompt, TCurve::Decay}) {
      Open(curve);
      LoadSample();
      tc->CheckBox1->setChecked(true);
      tc->CheckBox2->setChecked(true);
      tc->CheckBox3->setChecked(true);
      tc->CheckBox4->setChecked(true);
      QTest::mouseClick(tc->Button2, Qt::LeftButton);
      // While counting, Button2 reads Stop.
      QCOMPARE(tc->Button2->text(), QStringLiteral("Stop"));
      Tick(5);
      QTest::mouseClick(tc->Button5, Qt::LeftButton);
    }
    // The file read back holds both curves, the lamp and detector states, and the same channel
    // count the bench's session holds.
    const auto file = ReadSavedSession("ABC");
    QVERIFY(file->PromptRecorded[1] && file->DecayRecorded[1]);
    QVERIFY(file->LampOn && file->DetectorOn);
    QCOMPARE(file->DecayCounts[1][1], bench->Session.DecayCounts[1][1]);
    QVERIFY(bench->program->SessionControl->isVisible());
    // With both curves saved, session control's Button07 is enabled.
    QVERIFY(bench->program->SessionControl->Button07->isEnabled());
  }

  void savingAppendsTheCurveOfTheMeasurementWithWhatItsCountingSaw() {
    // Measurement 4 is chosen, so the notebook line must carry 4, and the expected total comes
    // from DecayCounts[4].
    bench->Session.CurrentMeasurement = 4;
    Open(TCurve::Decay);
    LoadSample();
    for (QCheckBox* on : {tc->CheckBox1, tc->CheckBox2, tc->CheckBox3, tc->CheckBox4})
      on->setChecked(true);
    TypeAndEnter(tc->Edit5, QStringLiteral("25"));  // the sample warms 0.01 °C per tick
    QTest::mouseClick(tc->Button2, Qt::LeftButton);
    Tick(5);                                         // counted at 20.01 .. 20.05 °C
    QTest::mouseClick(tc->Button3, Qt::LeftButton);  // cleared: that counting is gone
    Tick(3);                                         // counted at 20.06 .. 20.08 °C
    QTest::mouseClick(tc->Button2, Qt::LeftButton);
    Tick(2);  // stopped: not counted
    // Nothing reaches the notebook until the curve is saved.
    QVERIFY(NotebookLines("ABC").empty());
    QTest::mouseClick(tc->Button5, Qt::LeftButton);

    // One save writes one line, and it reports only the counting after the clear. Three ticks give
    // 0.3 s. The temperatures run from 20.06 to 20.08, so the start equals the minimum and the end
    // equals the maximum while the sample warms.
    const auto lines = NotebookLines("ABC");
    QCOMPARE(lines.size(), std::size_t{1});
    const nlohmann::json& line = lines.front();
    QCOMPARE(line[NotebookKey::Event].get<std::string>(), std::string(NotebookEvent::DecaySaved));
    QCOMPARE(line[NotebookKey::Measurement].get<int>(), 4);
    QCOMPARE(line[NotebookKey::Time].get<std::string>(), std::string("2026-12-12T20:51:03Z"));
    QCOMPARE(line[NotebookKey::CountingS].get<double>(), 0.3);
    QCOMPARE(line[NotebookKey::TemperatureSetC].get<double>(), 25.0);
    QCOMPARE(line[NotebookKey::TemperatureStartC].get<double>(), 20.06);
    QCOMPARE(line[NotebookKey::TemperatureMinC].get<double>(), 20.06);
    QCOMPARE(line[NotebookKey::TemperatureEndC].get<double>(), 20.08);
    QCOMPARE(line[NotebookKey::TemperatureMaxC].get<double>(), 20.08);
    QCOMPARE(line[NotebookKey::TotalCounts].get<long long>(),
             TotalCounts(bench->Session.DecayCounts[4]));
    QVERIFY(line[NotebookKey::ConversionsPerPulse].is_number());
    QCOMPARE(line[NotebookKey::Lamp].get<std::string>(),
             tc->ComboBox4->currentText().toStdString());
  }

  void anUnwritableNotebookIsToldOnceAndEverySaveStands() {
    // A directory standing where the notebook file goes makes every notebook write fail.
    std::filesystem::create_directory("Sessions/ABC.notebook");
    for (const TCurve curve : {TCurve::Prompt, TCurve::Decay}) {
      Open(curve);
      LoadSample();
      QTest::mouseClick(tc->Button5, Qt::LeftButton);
    }
    // The notebook write failed on both saves, yet the message appears only once, and the session
    // file still records both curves.
    QCOMPARE(bench->recorder.infos, QStringList{QStringLiteral("Notebook could not be written.")});
    const auto file = ReadSavedSession("ABC");
    QVERIFY(file->PromptRecorded[1] && file->DecayRecorded[1]);
  }

  void clickAndSpinnerMoveTheCursor() {
    Open(TCurve::Decay);
    // The cursor channel follows the clicked x: 0 gives 8, the up arrow steps one channel to 9,
    // and 513 gives 4096.
    QTest::mouseClick(tc->PaintBox1, Qt::LeftButton, {}, QPoint(0, 100));
    QCOMPARE(tc->Label12->text(), QStringLiteral("8"));
    QTest::mouseClick(tc->UpDown1->UpArrow, Qt::LeftButton);
    QCOMPARE(tc->Label12->text(), QStringLiteral("9"));
    QTest::mouseClick(tc->PaintBox1, Qt::LeftButton, {}, QPoint(513, 100));
    QCOMPARE(tc->Label12->text(), QStringLiteral("4096"));
  }

  // The analyser's text says what its readouts show, told at most once a second while the
  // counts grow on every tick, and at once after the student moved the cursor.
  void theAnalyserIsDescribedAtMostOnceASecondWhileCounting() {
    // Replaces the screen's millisecond source with the test's clock, so the pacing depends only
    // on TickAfter100Ms.
    Seams().MillisecondTicks = [this] { return clockMs; };
    Open(TCurve::Decay);
    LoadSample();
    SwitchOn();
    Pick(tc->ComboBox5, 1);  // the rate meter on "Lamp/Start": the lamp's 1000 kHz
    QTest::mouseClick(tc->Button2, Qt::LeftButton);
    QCOMPARE(AccessibleName(tc->PaintBox1), QStringLiteral("Analyser"));

    QList<std::uint32_t> changedAt;
    QString told;
    // 35 ticks cover 3.5 s of the test clock. Only changes in the description are checked, and
    // each is compared with what the labels and acquisition counts show at that moment.
    for (int tick = 0; tick < 35; ++tick) {
      TickAfter100Ms();
      const QString description = AccessibleDescription(tc->PaintBox1);
      if (description == told) continue;
      told = description;
      changedAt << clockMs;
      // What it tells is what the screen shows beside the plot.
      const QStringList peak = tc->Label13->text().split(QStringLiteral(" / "));
      // Exactly one count takes the singular, and any other number takes the plural.
      const auto counts = [](auto n) {
        return QString::number(n) + (n == 1 ? QStringLiteral(" count") : QStringLiteral(" counts"));
      };
      QVERIFY2(description.startsWith(
                   QStringLiteral("Decay on the log scale: %1 in all, peak at channel %2 with %3.")
                       .arg(counts(TotalCounts(tc->Instrument().Acquisition.McaCounts)), peak[0],
                            counts(peak[1].toInt()))),
               qPrintable(description));
      QVERIFY2(description.endsWith(QStringLiteral(" Rate meter Lamp/Start: 1000000 Hz.")),
               qPrintable(description));
    }
    // Counts arrived on every tick: told on the first tick and then once a second.
    QCOMPARE(changedAt, (QList<std::uint32_t>{100, 1100, 2100, 3100}));

    // A moved cursor is told on the next tick.
    QTest::mouseClick(tc->PaintBox1, Qt::LeftButton, {}, QPoint(2, 100));
    // The clock now reads 3600, only 500 ms after the description at 3100, yet the moved cursor is
    // told on this tick. An x of 2 gives channel 16.
    TickAfter100Ms();
    QVERIFY2(
        AccessibleDescription(tc->PaintBox1)
            .contains(
                QStringLiteral(" Cursor at channel 16 with %1 counts.").arg(tc->Label17->text())),
        qPrintable(AccessibleDescription(tc->PaintBox1)));
  }

  // The temperature lamp's name carries what its colour shows: one change as the sample starts
  // warming, none while the degrees go by, one when it reaches the set temperature.
  void reachingTheTemperatureIsToldOnce() {
    bench->Session.MinTemperature = 20;
    bench->Session.MaxTemperature = 60;
    Open(TCurve::Decay);
    // On entry, both lamps' names state steady values: 20 °C and 200 nm.
    QCOMPARE(AccessibleName(tc->Shape3), QStringLiteral("Temperature steady at 20 °C"));
    QCOMPARE(AccessibleName(tc->Shape1), QStringLiteral("Excitation wavelength steady at 200 nm"));
    LoadSample();
    // Warming at 0.01 °C per tick, the sample needs about 100 ticks to go from 20 to 21, so 120
    // ticks include its arrival. Only changes are added to names, which leaves exactly two
    // entries.
    TypeAndEnter(tc->Edit5, QStringLiteral("21"));
    QStringList names;
    for (int tick = 0; tick < 120; ++tick) {
      Tick();
      if (names.isEmpty() || names.last() != AccessibleName(tc->Shape3))
        names << AccessibleName(tc->Shape3);
    }
    QCOMPARE(names, (QStringList{"Temperature moving to 21 °C", "Temperature steady at 21 °C"}));
    QCOMPARE(tc->Label21->text(), QStringLiteral("DegC: 21"));
    QCOMPARE(LampColour(tc->Shape3), QColor(Qt::green));
  }

  void hiddenScreenDoesNotTick() {
    Open(TCurve::Decay);
    LoadSample();
    // The target is set to 300, and Return hides the screen before any tick runs.
    TypeAndEnter(tc->Edit1, QStringLiteral("300"));
    QTest::mouseClick(tc->Button4, Qt::LeftButton);
    Tick();
    // The setting still holds 2000, so the tick after leaving took no step toward 300.
    QCOMPARE(tc->Instrument().Settings.Excitation.Wavelength, 2000);
  }
};

// Supplies main, which creates the application and runs the test slots.
QTEST_MAIN(DecayMeasurementTest)
#include "tfrmtc_test.moc"
