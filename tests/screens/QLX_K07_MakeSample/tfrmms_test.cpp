/*
 * Drives the sample preparation screen as a user would, with clicks, key presses and direct timer
 * ticks, and checks what it shows, what it stores in the session and what it writes to disk.
 * Before each test, `init` builds a fresh `ScreenBench`, creates and saves session ABC, seeds the
 * random source and opens the screen in edit mode. The `Fill`, `Weigh`, `MakeStockSolution` and
 * `PrepareSolution` helpers take the screen through steps 1 to 3, so later tests can start at step
 * 4. Checks read the enabled controls, label texts, plot pixels, session fields, the saved file,
 * notebook lines and the messages caught by `bench->recorder`.
 */
#include <QApplication>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "catalogue/fluorophore_catalogue.h"
#include "model/common/random.h"
#include "model/creation/session_creation.h"
#include "model/text/fixed_point_text.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_MakeSample/tfrmms_layout.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/accessible_text.h"
#include "support/created_session.h"
#include "support/enabled_names.h"
#include "support/file_contents.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace {

// The exact messages a refused "OK" shows. The recorder's list is compared whole, so each refusal
// must add one of these and nothing else.
const QString NeedMoreSolute = QStringLiteral("You need more than 1.0 mg.");
const QString NeedMoreSolvent = QStringLiteral("You need more than 1.0 ml.");

// A caption followed by a value as every screen shows it with that many decimals.
QString Shown(const char* caption, float value, int decimals) {
  // Formats the value with `FixedPointText`, the same routine the screen uses. An expected label
  // therefore matches whatever rounding that routine applies; `Shown("Weight = ", 12.34f, 1)`
  // gives "Weight = 12.3".
  return QString::fromLatin1(caption) + QString::fromStdString(FixedPointText(value, decimals));
}

// Session ABC as created with system 1, its spectra copied from the catalogue.
void CreateSession(TSessionRecord& record) {
  // "ABC" is the reference that `ReadSavedSession("ABC")`, `SessionFilePath("ABC")` and
  // `NotebookLines("ABC")` look up later.
  FillCreatedSession(record, "ABC");
  CopySystemSpectra(record, 1);
}

// The expected lists in the tests name controls in this same order: step 1, step 2, step 3, step
// 4, then the four bottom buttons. Keep that order if controls are added.
QStringList EnabledControls(const TFRMMS& ms) {
  return EnabledNames({ms.Button1a, ms.Button1b, ms.Button1, ms.ComboBox2a, ms.Button2a,
                       ms.Button2b, ms.Button2, ms.ComboBox3a, ms.ComboBox3b, ms.Button3a,
                       ms.Button3b, ms.Button3, ms.RadioGroup4, ms.UpDown4, ms.PaintBox1,
                       ms.ButtonM1, ms.ButtonM2, ms.ButtonM3, ms.ButtonM4});
}

// The four texts beside the plot, wavelength first. They are compared whole after a range change
// and after reopening the screen.
QStringList Readouts(const TFRMMS& ms) {
  return {ms.Label4b->text(), ms.Label4c->text(), ms.Label4d->text(), ms.Label4e->text()};
}

// `QTest` clicks at the widget's centre when no position is given. On `PaintBox1` that lands in
// the middle of the plot.
void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

// Each click on an Add button doubles the flow rate, starting from 0.1 per tick. One click gives
// 0.1, three give 0.4, five give 1.6, nine give 25.6 and twelve give 204.8.
void ClickTimes(QWidget* control, int times) {
  for (int i = 0; i < times; ++i) Click(control);
}

// Picks a list entry as a user does, through the list's keyboard.
void Pick(QComboBox* list, int index) {
  // Focusing the list and stepping with Down or Up changes the index the way a user's keys do. No
  // key is sent when the list already stands at `index`.
  list->setFocus();
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

// The plot as the user sees it.
QImage PlotOnScreen(TFRMMS& ms) {
  // `grab` renders the widget as drawn. Converting to RGB32 makes `pixel()` return opaque values
  // that compare equal to `qRgb(...)`.
  return ms.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True only for an empty plot: every border pixel black and every inner pixel white. On a 3×3
// image only the centre pixel must be white.
bool OnlyTheFrame(const QImage& plot) {
  for (int y = 0; y < plot.height(); ++y) {
    for (int x = 0; x < plot.width(); ++x) {
      const bool frame = x == 0 || y == 0 || x == plot.width() - 1 || y == plot.height() - 1;
      if (plot.pixel(x, y) != (frame ? qRgb(0, 0, 0) : qRgb(255, 255, 255))) return false;
    }
  }
  return true;
}

}  // namespace

// Each slot below is one test; `init` and `cleanup` run around each of them.
class SamplePreparationTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench;
  // Owned by `bench->program` and reassigned in every `init`. It dangles after `cleanup` until the
  // next `init` runs.
  TFRMMS* ms = nullptr;

  // Shows the screen as session control's "Go" does.
  void Open() { bench->ArriveAt(TScreen::SamplePreparation, ms); }

  // Calls the timer's handler directly instead of waiting out the 500 ms interval, so a test
  // decides exactly how many flow steps happen.
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) ms->Timer1Timer();
  }

  // Fills a step generously (1.6 per tick, at least 3.2) and accepts it.
  void Fill(QPushButton* add, QPushButton* ok) {
    ClickTimes(add, 5);
    Tick(2);
    // Both the mg and ml steps refuse below 1.0, so the amount reached after two ticks is always
    // accepted.
    Click(ok);
  }
  // Step 1 accepted with at least 3.2 mg of solute.
  void Weigh() { Fill(ms->Button1a, ms->Button1); }
  // Step 2 accepted with at least 3.2 ml, in whatever flask `ComboBox2a` shows at the time.
  void MakeStockSolution() { Fill(ms->Button2a, ms->Button2); }

  // Steps 1 to 3; ends in step 4.
  void PrepareSolution() {
    Weigh();
    MakeStockSolution();
    Fill(ms->Button3a, ms->Button3);
    // Accepting the dilution moves the screen straight to step 4.
    QCOMPARE(ms->Preparation().PrepStep, TPrepStep::Spectra);
  }

 private slots:
  // Runs once before the first test.
  void initTestCase() { UseFormFont(); }

  void init() {
    // A new bench per test, so no session, screen or recorded message carries over from an earlier
    // test.
    bench = std::make_unique<ScreenBench>();
    CreateSession(bench->Session);
    // This saved copy has concentration 0. The Return test reads it back to prove that Return
    // wrote nothing.
    QVERIFY(SaveSession(WorkingSessionFolder, bench->Session));
    // Each tick adds a random amount. With this seed a single Add click lands the weighing on
    // exactly "Weight = 0.9".
    SeedRandom(2024);
    bench->CreateAllScreens();
    ms = bench->program->SamplePreparation.get();
    Open();
  }

  void cleanup() { bench.reset(); }

  void controlsStandAtTheirPlacesWithTheirCaptions() {
    // An empty list means every control stands where `SampleLayout` puts it.
    QCOMPARE(LayoutProblems(*ms, SampleLayout), QStringList());
    const struct {
      QLabel* label;
      const char* text;
    } labels[] = {{ms->Label1, "Step 1 - Weigh the solute (mg)"},
                  {ms->Label1a, "Weight = 0.0"},
                  {ms->Label2, "Step 2 - Prepare stock solution"},
                  {ms->Label2a, "Flask size"},
                  {ms->Label2b, "Volume = 0.0"},
                  {ms->Label3, "Step 3 - Dilution"},
                  {ms->Label3a, "Volume"},
                  {ms->Label3b, "Flask"},
                  {ms->Label3c, "Volume = 0.0"},
                  {ms->Label4, "Step 4 - Measure absorption and fluorescence spectra"},
                  {ms->Label4b, "Wavelength (nm) : 200"},
                  {ms->Label4c, "Solvent absorption : 0.00"},
                  {ms->Label4d, "Solute absorption : 0.00"},
                  {ms->Label4e, "Fluorescence : 0.00"}};
    for (const auto& l : labels) QCOMPARE(l.label->text(), QString::fromLatin1(l.text));
    QCOMPARE(ms->Label4a->text(),
             QStringLiteral("Solvent absorption (green). Solute absorption (blue).\n"
                            "Fluorescence (red) - full scale for quantum yield of 1.\n"
                            "Click spectra or use arrows to choose wavelength."));
    const struct {
      QPushButton* button;
      const char* caption;
    } buttons[] = {
        {ms->Button1a, "Add solute"},     {ms->Button1b, "Stop"},   {ms->Button1, "OK"},
        {ms->Button2a, "Add solvent"},    {ms->Button2b, "Stop"},   {ms->Button2, "OK"},
        {ms->Button3a, "Add solvent"},    {ms->Button3b, "Stop"},   {ms->Button3, "OK"},
        {ms->ButtonM1, "Restart"},        {ms->ButtonM2, "Repeat"}, {ms->ButtonM3, "Return"},
        {ms->ButtonM4, "Save and Return"}};
    for (const auto& b : buttons) QCOMPARE(b.button->text(), QString::fromLatin1(b.caption));

    const QStringList flasks{"5 ml", "10 ml", "25 ml", "50 ml", "100 ml"};
    const QStringList aliquots{QStringLiteral("25 \u00B5l"),  QStringLiteral("50 \u00B5l"),
                               QStringLiteral("75 \u00B5l"),  QStringLiteral("100 \u00B5l"),
                               QStringLiteral("125 \u00B5l"), QStringLiteral("150 \u00B5l"),
                               QStringLiteral("175 \u00B5l"), QStringLiteral("200 \u00B5l")};
    // Each list holds exactly its entries, starts on the first one and cannot be typed into.
    for (const auto& [list, items] :
         {std::pair{ms->ComboBox2a, flasks}, std::pair{ms->ComboBox3a, aliquots},
          std::pair{ms->ComboBox3b, flasks}}) {
      QStringList shown;
      for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
      QCOMPARE(shown, items);
      QCOMPARE(list->currentIndex(), 0);
      QVERIFY(!list->isEditable());
    }
    QCOMPARE(ms->RadioGroup4->title(), QStringLiteral("Range"));
    QCOMPARE(ms->RadioButton1->text(), QStringLiteral("  0 - 2.0"));
    QCOMPARE(ms->RadioButton2->text(), QStringLiteral("  0 - 0.5"));
    QCOMPARE(ms->RadioButton3->text(), QStringLiteral("  0 - 0.1"));
    // The interval is checked here although the other tests never wait for it and drive ticks
    // through `Tick`.
    QCOMPARE(ms->Timer1->interval(), 500);
  }

  void editModeStartsAtStep1WithAnEmptyPlot() {
    // In edit mode only step 1, the plot and Restart, Repeat and Return are enabled. "Save and
    // Return" waits for step 4.
    QCOMPARE(EnabledControls(*ms), (QStringList{"Button1a", "Button1b", "Button1", "PaintBox1",
                                                "ButtonM1", "ButtonM2", "ButtonM3"}));
    QCOMPARE(QApplication::focusWidget(), ms->Button1b);
    QVERIFY(ms->RadioButton1->isChecked());
    QCOMPARE(ms->UpDown4->Position(), 200);
    QVERIFY(!ms->Timer1->isActive());
    QVERIFY(OnlyTheFrame(PlotOnScreen(*ms)));

    // Tab follows the steps; only enabled controls take part.
    QTest::keyClick(ms, Qt::Key_Tab);
    // Tab goes from Stop to OK, then skips every disabled control of steps 2 to 4 and lands on
    // Restart.
    QCOMPARE(QApplication::focusWidget(), ms->Button1);
    QTest::keyClick(ms, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ms->ButtonM1);
  }

  void addSpeedsTheFlowAndStopResetsIt() {
    // Three clicks raise the rate 0.1 → 0.2 → 0.4. The first click also starts the timer.
    ClickTimes(ms->Button1a, 3);
    QVERIFY(ms->Timer1->isActive());
    QCOMPARE(ms->Preparation().WeightRate, 0.4f);
    for (int tick = 0; tick < 5; ++tick) {
      const float before = ms->Preparation().CurrentWeight;
      Tick();
      const float added = ms->Preparation().CurrentWeight - before;
      // With the rate at 0.4 and this seed, each tick adds between 0.4 and 0.6.
      QVERIFY2(added >= 0.4f && added <= 0.6f, qPrintable(QString::number(added)));
      QVERIFY(ms->Timer1->isActive());  // back on after the tick
    }
    QCOMPARE(ms->Label1a->text(), Shown("Weight = ", ms->Preparation().CurrentWeight, 1));

    // Stop halts the timer and zeroes the rate. The next Add therefore starts again at 0.1, not at
    // 0.8.
    Click(ms->Button1b);
    QVERIFY(!ms->Timer1->isActive());
    QCOMPARE(ms->Preparation().WeightRate, 0.0f);
    Click(ms->Button1a);
    QCOMPARE(ms->Preparation().WeightRate, 0.1f);
  }

  void tooLittleSoluteIsRefusedAndTheWeighingGoesOn() {
    Click(ms->Button1a);
    while (ms->Preparation().CurrentWeight < 0.85f) Tick();
    QCOMPARE(ms->Label1a->text(), QStringLiteral("Weight = 0.9"));  // this seed lands on 0.9
    // At 0.9 mg "OK" is refused. The weighing stays in step 1 and its flow is stopped.
    Click(ms->Button1);
    QCOMPARE(bench->recorder.infos, QStringList{NeedMoreSolute});
    QCOMPARE(ms->Label1a->text(), QStringLiteral("Weight = 0.9"));
    QVERIFY(!ms->Timer1->isActive());
    QCOMPARE(ms->Preparation().WeightRate, 0.0f);
    QVERIFY(ms->Button1->isEnabled() && !ms->ComboBox2a->isEnabled());

    const float held = ms->Preparation().CurrentWeight;
    // Add resumes from the weight already held; one tick at rate 0.1 adds at least 0.1.
    Click(ms->Button1a);
    Tick();
    QVERIFY(ms->Preparation().CurrentWeight >= held + 0.1f);
    while (ms->Preparation().CurrentWeight < 1.0f) Tick();
    // At 1.0 mg or more "OK" passes without a new message, and only step 2's controls, the plot
    // and the bottom buttons are enabled.
    Click(ms->Button1);
    QCOMPARE(bench->recorder.infos.size(), 1);
    QCOMPARE(EnabledControls(*ms), (QStringList{"ComboBox2a", "Button2a", "Button2b", "Button2",
                                                "PaintBox1", "ButtonM1", "ButtonM2", "ButtonM3"}));
  }

  void tooLittleSolventIsRefusedInSteps2And3() {
    Weigh();
    // With 0.0 ml the stock solution is refused and step 2 stays current.
    Click(ms->Button2);  // nothing filled
    QCOMPARE(bench->recorder.infos, QStringList{NeedMoreSolvent});
    QCOMPARE(ms->Preparation().PrepStep, TPrepStep::StockSolution);
    MakeStockSolution();
    // An empty dilution is refused as well. No concentration reaches the session until step 3 is
    // accepted.
    Click(ms->Button3);
    QCOMPARE(bench->recorder.infos, (QStringList{NeedMoreSolvent, NeedMoreSolvent}));
    QCOMPARE(ms->Preparation().PrepStep, TPrepStep::Dilution);
    QCOMPARE(bench->Session.SampleConcentration, 0.0f);
  }

  void theBalanceStopsAt1000Mg() {
    ClickTimes(ms->Button1a, 12);  // 204.8 mg per tick
    // Eight ticks at 204.8 mg would add over 1600 mg, yet the label stops at 1000.0.
    Tick(8);
    QCOMPARE(ms->Label1a->text(), QStringLiteral("Weight = 1000.0"));
    QCOMPARE(LayoutProblems(*ms, SampleLayout),
             QStringList());  // the longest total still fits its place
    Click(ms->Button1);       // more than enough
    QCOMPARE(ms->Preparation().PrepStep, TPrepStep::StockSolution);
  }

  void choosingASmallerFlaskCutsTheVolumeBackOnTheNextTick() {
    Weigh();
    // Index 4 is the 100 ml flask, large enough to fill past 50 ml.
    Pick(ms->ComboBox2a, 4);      // 100 ml
    ClickTimes(ms->Button2a, 9);  // 25.6 ml per tick
    // Two ticks at 25.6 ml give at least 51.2 ml.
    Tick(2);
    QVERIFY(ms->Preparation().CurrentStockVolume > 50.0f);
    Pick(ms->ComboBox2a, 0);  // 5 ml
    // The first tick after the smaller flask is picked brings the volume down to 6.0. The flow
    // goes on, but later ticks keep it there.
    Tick();
    QCOMPARE(ms->Label2b->text(), QStringLiteral("Volume = 6.0"));
    Tick(3);
    QCOMPARE(ms->Label2b->text(), QStringLiteral("Volume = 6.0"));
  }

  void acceptingTheDilutionStoresThePreparationAndShowsTheSpectra() {
    PrepareSolution();
    const TSamplePreparation& prep = ms->Preparation();
    // Accepting step 3 copies the three amounts into the session. The indices stay 0 because no
    // list was changed.
    QCOMPARE(bench->Session.SampleWeight, prep.CurrentWeight);
    QCOMPARE(bench->Session.StockVolume, prep.CurrentStockVolume);
    QCOMPARE(bench->Session.DilutionVolume, prep.CurrentDilutionVolume);
    QCOMPARE(bench->Session.StockFlaskIndex, 0);
    QCOMPARE(bench->Session.AliquotIndex, 0);
    QVERIFY(bench->Session.SampleConcentration > 0.0f);
    // The session marks the sample as prepared only on "Save and Return"; accepting the dilution
    // is not enough.
    QVERIFY(!bench->Session.SamplePrepared);
    // Step 4 enables the range, the arrows, the plot and "Save and Return", and leaves steps 1 to
    // 3 disabled.
    QCOMPARE(EnabledControls(*ms), (QStringList{"RadioGroup4", "UpDown4", "PaintBox1", "ButtonM1",
                                                "ButtonM2", "ButtonM3", "ButtonM4"}));
    QVERIFY(!ms->Timer1->isActive());
    // The cursor starts at 200 nm, so the solvent readout is taken from index 200 of the session's
    // spectrum.
    QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : 200"));
    QCOMPARE(ms->Label4c->text(),
             Shown("Solvent absorption : ", bench->Session.SolventAbsorption[200], 2));
    QVERIFY(!OnlyTheFrame(PlotOnScreen(*ms)));
  }

  void repeatStartsTheStepAfreshWithoutStoppingTheFlow() {
    Weigh();
    MakeStockSolution();
    const QString stock = ms->Label2b->text();
    // Index 5 is the 150 µl aliquot and index 2 the 25 ml flask, so Repeat has something to reset.
    Pick(ms->ComboBox3a, 5);
    Pick(ms->ComboBox3b, 2);
    ClickTimes(ms->Button3a, 3);
    Tick(2);
    QVERIFY(ms->Label3c->text() != QStringLiteral("Volume = 0.0"));

    // Repeat resets only the current step: both dilution lists go back to their first entry and
    // the volume to 0.0. Step 2's volume stays, and the timer keeps running.
    Click(ms->ButtonM2);
    QCOMPARE(ms->ComboBox3a->currentIndex(), 0);
    QCOMPARE(ms->ComboBox3b->currentIndex(), 0);
    QCOMPARE(ms->Label3c->text(), QStringLiteral("Volume = 0.0"));
    QCOMPARE(ms->Label2b->text(), stock);
    QVERIFY(ms->Timer1->isActive());
    // Repeat set the rate to 0, so the running timer adds nothing.
    Tick(3);  // the rate is 0 now
    QCOMPARE(ms->Label3c->text(), QStringLiteral("Volume = 0.0"));
    QCOMPARE(ms->Preparation().PrepStep, TPrepStep::Dilution);
  }

  void restartGoesBackToStep1AndDropsTheConcentration() {
    PrepareSolution();
    // Restart clears the concentration already stored, returns to step 1 and empties the plot.
    Click(ms->ButtonM1);
    QCOMPARE(bench->Session.SampleConcentration, 0.0f);
    QCOMPARE(ms->Preparation().PrepStep, TPrepStep::Weighing);
    QCOMPARE(ms->Label1a->text(), QStringLiteral("Weight = 0.0"));
    QCOMPARE(EnabledControls(*ms), (QStringList{"Button1a", "Button1b", "Button1", "PaintBox1",
                                                "ButtonM1", "ButtonM2", "ButtonM3"}));
    QVERIFY(OnlyTheFrame(PlotOnScreen(*ms)));
  }

  void returnWithoutSavingDiscardsThePreparation() {
    PrepareSolution();
    Click(ms->PaintBox1);  // somewhere in the middle of the plot
    // Return shows session control, hides this screen and drops the prepared concentration.
    Click(ms->ButtonM3);
    QVERIFY(bench->program->SessionControl->isVisible() && !ms->isVisible());
    QCOMPARE(bench->Session.SampleConcentration, 0.0f);
    QVERIFY(!bench->Session.SamplePrepared);
    QCOMPARE(ReadSavedSession("ABC")->SampleConcentration, 0.0f);  // nothing written

    // Reopening after Return starts afresh. The cursor is back at 200 nm even though the plot was
    // clicked before Return.
    Open();
    QCOMPARE(ms->Preparation().PrepStep, TPrepStep::Weighing);
    QCOMPARE(ms->Label1a->text(), QStringLiteral("Weight = 0.0"));
    QCOMPARE(ms->Label2b->text(), QStringLiteral("Volume = 0.0"));
    QCOMPARE(ms->UpDown4->Position(), 200);
    QCOMPARE(Readouts(*ms), (QStringList{"Wavelength (nm) : 200", "Solvent absorption : 0.00",
                                         "Solute absorption : 0.00", "Fluorescence : 0.00"}));
    QVERIFY(OnlyTheFrame(PlotOnScreen(*ms)));
  }

  void saveAndReturnStoresThePreparationAndShowsItViewOnly() {
    // The 5 ml flask is already the first entry, so no key is sent and the stock flask stays at
    // index 0.
    Pick(ms->ComboBox2a, 0);
    PrepareSolution();
    // A copy, so the accepted amounts can still be compared after Save and Return and after
    // reopening.
    const TSamplePreparation prep = ms->Preparation();
    const float concentration = bench->Session.SampleConcentration;
    Click(ms->ButtonM4);
    QVERIFY(bench->program->SessionControl->isVisible());
    QVERIFY(bench->Session.SamplePrepared);

    // The saved session file is checked by its exact byte count.
    QCOMPARE(FileBytes(SessionFilePath("ABC")).size(), std::size_t{663188});
    const auto file = ReadSavedSession("ABC");
    QVERIFY(file->SamplePrepared);
    QCOMPARE(file->SampleWeight, prep.CurrentWeight);
    QCOMPARE(file->StockVolume, prep.CurrentStockVolume);
    QCOMPARE(file->DilutionVolume, prep.CurrentDilutionVolume);
    QCOMPARE(file->SampleConcentration, concentration);

    const auto lines = NotebookLines("ABC");
    // Saving adds exactly one notebook line, a sample-saved event carrying the weight and
    // concentration but no measurement key.
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(lines[0][NotebookKey::Event].get<std::string>(),
             std::string(NotebookEvent::SampleSaved));
    // The notebook holds the values as doubles. Cast back to float, they equal the screen's floats
    // exactly.
    QCOMPARE(static_cast<float>(lines[0][NotebookKey::WeightMg].get<double>()), prep.CurrentWeight);
    QCOMPARE(static_cast<float>(lines[0][NotebookKey::ConcentrationMolPerL].get<double>()),
             concentration);
    QVERIFY(!lines[0].contains(NotebookKey::Measurement));

    Open();
    // Once saved, the screen reopens view-only: only the range, the arrows, the plot and Return
    // are enabled, and Return takes the focus.
    QCOMPARE(EnabledControls(*ms),
             (QStringList{"RadioGroup4", "UpDown4", "PaintBox1", "ButtonM3"}));
    QCOMPARE(QApplication::focusWidget(), ms->ButtonM3);
    QCOMPARE(ms->Label1a->text(), Shown("Weight = ", prep.CurrentWeight, 1));
    QCOMPARE(ms->Label2b->text(), Shown("Volume = ", prep.CurrentStockVolume, 1));
    QCOMPARE(ms->Label3c->text(), Shown("Volume = ", prep.CurrentDilutionVolume, 1));
    QVERIFY(!OnlyTheFrame(PlotOnScreen(*ms)));
    QCOMPARE(bench->Session.SampleConcentration, concentration);

    Click(ms->ButtonM3);  // Return keeps a saved preparation
    QCOMPARE(bench->Session.SampleConcentration, concentration);
  }

  void viewOnlyShowsTheStoredFlasks() {
    // The stored preparation is set straight in the session. `RefreshScreen` then redraws the
    // screen from it.
    bench->Session.SamplePrepared = true;
    bench->Session.SampleWeight = 12.34f;
    bench->Session.StockFlaskIndex = 3;
    bench->Session.StockVolume = 55.55f;
    bench->Session.AliquotIndex = 7;
    bench->Session.DilutionFlaskIndex = 4;
    bench->Session.DilutionVolume = 101.0f;
    bench->Session.SampleConcentration = 2e-6f;
    bench->program->Manager.RefreshScreen();
    QCOMPARE(ms->Label1a->text(), QStringLiteral("Weight = 12.3"));
    // Flask index 3 shows the fourth entry, "50 ml". The aliquot index 7 and the dilution index 4
    // likewise give "200 µl" and "100 ml".
    QCOMPARE(ms->ComboBox2a->currentText(), QStringLiteral("50 ml"));
    QCOMPARE(ms->Label2b->text(), QStringLiteral("Volume = 55.6"));  // 55.55f lies just below 55.55
    QCOMPARE(ms->ComboBox3a->currentText(), QStringLiteral("200 \u00B5l"));
    QCOMPARE(ms->ComboBox3b->currentText(), QStringLiteral("100 ml"));
    QCOMPARE(ms->Label3c->text(), QStringLiteral("Volume = 101.0"));
    QVERIFY(!OnlyTheFrame(PlotOnScreen(*ms)));

    // The plot and the arrows still choose the wavelength.
    QTest::mouseClick(ms->PaintBox1, Qt::LeftButton, {}, QPoint(150, 100));
    // The click at x = 150 put the cursor at 200 + 150 = 350 nm; the up arrow then moves it to
    // 351.
    Click(ms->UpDown4->UpArrow);
    QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : 351"));
    QCOMPARE(ms->Label4c->text(),
             Shown("Solvent absorption : ", bench->Session.SolventAbsorption[351], 2));
  }

  void aFailedSaveIsReportedAndTheScreenStillReturns() {
    PrepareSolution();
    // With the sessions folder gone, "Save and Return" cannot write the file.
    std::filesystem::remove_all("Sessions");
    Click(ms->ButtonM4);
    QCOMPARE(bench->recorder.infos,
             QStringList{QStringLiteral("File creation failed.\n"
                                        "The sessions folder is no longer there.")});
    QVERIFY(NotebookLines("ABC").empty());  // the line waits for a save that succeeds
    // The failed save still marks the session as prepared and still returns to session control.
    QVERIFY(bench->Session.SamplePrepared);
    QVERIFY(bench->program->SessionControl->isVisible());
  }

  void thePlotChoosesTheWavelengthWhereItIsClicked() {
    PrepareSolution();
    const struct {
      int x;
      int wavelength;
    } cases[] = {{0, 200}, {1, 201}, {300, 500}, {600, 800}, {602, 800}};
    for (const auto& c : cases) {
      QTest::mouseClick(ms->PaintBox1, Qt::LeftButton, {}, QPoint(c.x, 100));
      QCOMPARE(ms->UpDown4->Position(), c.wavelength);
      QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : %1").arg(c.wavelength));
      // The cursor line stands in the wavelength's column.
      QCOMPARE(PlotOnScreen(*ms).pixel(c.wavelength - 199, 150), qRgb(0, 0, 0));
    }
    // A right click does not move the cursor, which stays at the last case's 800 nm.
    QTest::mouseClick(ms->PaintBox1, Qt::RightButton, {}, QPoint(100, 100));
    QCOMPARE(ms->UpDown4->Position(), 800);
  }

  // The spectra's text tells the cursor's wavelength and the three readouts as the labels
  // beside the plot show them, and the range chosen.
  void theSpectraAreDescribedAsTheReadoutsShowThem() {
    QCOMPARE(AccessibleName(ms->PaintBox1), QStringLiteral("Spectra"));
    // Before step 4 the description says the plot is empty.
    QCOMPARE(AccessibleDescription(ms->PaintBox1),
             QStringLiteral("No solution prepared yet: the plot is empty."));
    PrepareSolution();
    // x = 150 gives 350 nm and the up arrow 351 nm; the second range button sets the range to 0.5.
    QTest::mouseClick(ms->PaintBox1, Qt::LeftButton, {}, QPoint(150, 100));
    Click(ms->UpDown4->UpArrow);
    Click(ms->RadioButton2);
    // The readout value is the text after " : ", exactly as the label shows it.
    const auto value = [](const QLabel* label) { return label->text().section(" : ", 1); };
    const QString description = AccessibleDescription(ms->PaintBox1);
    QVERIFY2(description.startsWith(
                 QStringLiteral("Absorbance range 0 to 0.5. At the cursor, 351 nm: solvent "
                                "absorption %1, solute absorption %2, fluorescence %3. ")
                     .arg(value(ms->Label4c), value(ms->Label4d), value(ms->Label4e))),
             qPrintable(description));
  }

  void theArrowsMoveTheCursorByOneNanometre() {
    PrepareSolution();
    // Each arrow click moves one nanometre, held between 200 and 800 nm.
    Click(ms->UpDown4->UpArrow);
    QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : 201"));
    Click(ms->UpDown4->DownArrow);
    Click(ms->UpDown4->DownArrow);  // held at 200
    QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : 200"));
    // x = 602 is past the right end of the plot, so the cursor goes to 800 nm.
    QTest::mouseClick(ms->PaintBox1, Qt::LeftButton, {}, QPoint(602, 100));
    Click(ms->UpDown4->UpArrow);  // held at 800
    QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : 800"));
    Click(ms->UpDown4->DownArrow);
    QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : 799"));
  }

  // With an arrow focused, the arrow keys step the cursor as a spin box does and Space presses
  // the arrow; the focus stays on it.
  void theArrowKeysStepTheCursorFromEitherArrow() {
    PrepareSolution();
    QToolButton* const up = ms->UpDown4->UpArrow;
    QToolButton* const down = ms->UpDown4->DownArrow;
    const struct {
      QToolButton* arrow;
      Qt::Key key;
      int wavelength;
    } presses[] = {{up, Qt::Key_Right, 201},  {up, Qt::Key_Up, 202},     {down, Qt::Key_Left, 201},
                   {down, Qt::Key_Down, 200}, {down, Qt::Key_Left, 200},  // held at 200
                   {up, Qt::Key_Space, 201},  {down, Qt::Key_Space, 200}};
    for (const auto& p : presses) {
      // Focus is given as Tab would give it, the way a keyboard user reaches the arrow.
      p.arrow->setFocus(Qt::TabFocusReason);
      QTest::keyClick(p.arrow, p.key);
      QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : %1").arg(p.wavelength));
      QCOMPARE(QApplication::focusWidget(), p.arrow);
    }
  }

  // "OK" hands the focus to the next step's first control, whether clicked or pressed with
  // Space; a refused "OK" keeps it.
  void acceptingAStepHandsTheFocusToTheNextStep() {
    // A refused "OK" leaves the focus on "OK".
    Click(ms->Button1);
    QCOMPARE(bench->recorder.infos, QStringList{NeedMoreSolute});
    QCOMPARE(QApplication::focusWidget(), ms->Button1);
    ClickTimes(ms->Button1a, 5);
    Tick(2);
    ms->Button1->setFocus(Qt::TabFocusReason);
    // "OK" pressed with Space after about 3.2 mg moves the focus to step 2's flask list.
    QTest::keyClick(ms->Button1, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), ms->ComboBox2a);
    MakeStockSolution();
    QCOMPARE(QApplication::focusWidget(), ms->ComboBox3a);
    Fill(ms->Button3a, ms->Button3);
    // Accepting the dilution moves the focus to the first range button of step 4.
    QCOMPARE(QApplication::focusWidget(), ms->RadioButton1);
  }

  void theRangeChangesTheTracesButNotTheReadouts() {
    PrepareSolution();
    QTest::mouseClick(ms->PaintBox1, Qt::LeftButton, {}, QPoint(150, 100));
    const QStringList readouts = Readouts(*ms);
    const QImage widest = PlotOnScreen(*ms);
    // The 0 to 0.1 range redraws the traces but leaves the four readouts unchanged.
    Click(ms->RadioButton3);
    QVERIFY(ms->RadioButton3->isChecked());
    QCOMPARE(Readouts(*ms), readouts);
    QVERIFY(PlotOnScreen(*ms) != widest);
    Click(ms->RadioButton1);
    // Returning to the widest range redraws the same image, pixel for pixel.
    QCOMPARE(PlotOnScreen(*ms), widest);
  }

  void clicksBeforeStep4MoveOnlyTheArrows() {
    // Before step 4 a click still moves the arrows (200 + 250 = 450), but the label stays at 200
    // nm and nothing is drawn.
    QTest::mouseClick(ms->PaintBox1, Qt::LeftButton, {}, QPoint(250, 100));
    QCOMPARE(ms->UpDown4->Position(), 450);
    QCOMPARE(ms->Label4b->text(), QStringLiteral("Wavelength (nm) : 200"));
    QVERIFY(OnlyTheFrame(PlotOnScreen(*ms)));
  }

  void closingTheWindowEndsTheProgram() {
    // `close()` returns false, so the window is not closed, while the recorder holds exit code 0.
    QVERIFY(!ms->close());
    QCOMPARE(bench->recorder.exitCode, std::optional<int>(0));
  }
};

// Builds the application and runs every private slot as a test. The moc include below is needed
// because `Q_OBJECT` is declared in this .cpp file.
QTEST_MAIN(SamplePreparationTest)
#include "tfrmms_test.moc"
