/*
 * Shared steps for the mouse-driven road: creating the session, logging in, preparing the sample
 * and setting up the prompt and decay measurements. The measurement steps share SetUpSource and
 * then differ in filter, bandpasses and emission wavelength. Settle, Count and Tick advance the
 * measurement screen by calling its timer handler directly, so each call is one tick.
 */
#include "e2e/road_steps.h"

#include <QtTest>

#include "e2e/program_run.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"

namespace {

// The measurement screen's controls at the wanted values, as the user dials them in; the
// movements start with the typed targets.
void SetUpSource(TFRMTC& tc) {
  Pick(tc.ComboBox4, QStringLiteral("LED-%1").arg(ExcitationNm));
  QCOMPARE(tc.ComboBox4->currentText(), QStringLiteral("LED-%1").arg(ExcitationNm));
  QVERIFY(SetTicked(tc.CheckBox4, true));  // lamp on
  QVERIFY(SetTicked(tc.CheckBox3, true));  // detector on
  QVERIFY(SetTicked(tc.CheckBox1, true));  // shutters open
  QVERIFY(SetTicked(tc.CheckBox2, true));
  QVERIFY(SetTicked(tc.Rg3Button[2], true));  // 100 ns
  Pick(tc.ComboBox5, QStringLiteral("TAC-out"));
  TypeAndEnter(tc.Edit1, QString::number(ExcitationNm));
}

// The instrument is at rest when all three indicator shapes are green; Settle ticks until then.
bool AtRest(const TFRMTC& tc) {
  const QColor rest(Qt::green);
  return tc.Shape1->Colour() == rest && tc.Shape2->Colour() == rest && tc.Shape3->Colour() == rest;
}

}  // namespace

void CreateRoadSession(TFRMSU& su) {
  Arrive(&su);
  TypeAndEnter(su.EditT1, RoadReference.toLower());
  // The reference is typed in lower case but must read back exactly as RoadReference, so the edit
  // changes the case of what is typed.
  QCOMPARE(su.EditT1->text(), RoadReference);
  TypeAndEnter(su.EditT2, RoadPassword);
  TypeAndEnter(su.EditT3, RoadStudent);
  // The first entry of the system list is expected to be the default.
  QCOMPARE(su.ComboBox1->currentIndex(), 0);
  QVERIFY(SetTicked(su.CheckBox1, true));
  Click(su.Button1);
}

void LogIn(TFRMSC& sc) {
  Arrive(&sc);
  QVERIFY(sc.Edit1->hasFocus());
  QTest::keyClicks(sc.Edit1, RoadReference.toLower());
  QCOMPARE(sc.Edit1->text(), RoadReference);
  QTest::keyClick(sc.Edit1, Qt::Key_Return);
  QVERIFY(sc.Edit2->hasFocus());
  QTest::keyClicks(sc.Edit2, RoadPassword);
  QTest::keyClick(sc.Edit2, Qt::Key_Return);
  QCOMPARE(sc.Edit3->text(), RoadStudent);
}

void ChooseMeasurement(TFRMSC& sc, int m) {
  Arrive(&sc);
  // Measurement numbers are listed with two digits: m = 3 picks "03", which must sit at index 2.
  Pick(sc.ComboBox1, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  QCOMPARE(sc.ComboBox1->currentIndex(), m - 1);
}

void MakeSolution(TFRMMS& ms) {
  Arrive(&ms);
  // Clicks Add the given number of times, steps the balance or flask by hand for the given ticks,
  // then accepts the step with its OK button.
  const auto fill = [&ms](QPushButton* add, int presses, int ticks, QPushButton* ok) {
    for (int press = 0; press < presses; ++press) Click(add);
    for (int tick = 0; tick < ticks; ++tick) ms.Timer1Timer();
    Click(ok);
  };
  fill(ms.Button1a, 7, 2, ms.Button1);  // 6.4 mg a tick: some 13 to 19 mg
  fill(ms.Button2a, 5, 1, ms.Button2);  // the 5 ml flask, 1.6 to 2.4 ml
  Pick(ms.ComboBox3a, QStringLiteral("200 µl"));
  // 200 µl is expected as the eighth entry, index 7.
  QCOMPARE(ms.ComboBox3a->currentIndex(), 7);
  fill(ms.Button3a, 5, 1, ms.Button3);
  QVERIFY(ms.ButtonM4->isEnabled());
  // The click's x coordinate is the wavelength less 200, and the label check that follows confirms
  // that this selects the excitation wavelength.
  QTest::mouseClick(ms.PaintBox1, Qt::LeftButton, {}, QPoint(ExcitationNm - 200, 100));
  QCOMPARE(ms.Label4b->text(), QStringLiteral("Wavelength (nm) : %1").arg(ExcitationNm));
  QVERIFY(ms.Label4d->text() != QStringLiteral("Solute absorption : 0.00"));
}

void PrepareSample(TFRMMS& ms) {
  MakeSolution(ms);
  // A failed check inside MakeSolution only marks the test as failed; returning here keeps the
  // unfinished sample from being saved.
  if (QTest::currentTestFailed()) return;
  Click(ms.ButtonM4);
}

void SetUpPrompt(TFRMTC& tc) {
  Arrive(&tc);
  Click(tc.Button1);  // "Load Sample"
  SetUpSource(tc);
  Pick(tc.ComboBox2, QStringLiteral("ND 1.0"));
  QVERIFY(SetTicked(tc.Rg1Button[1], true));  // 1 nm on both sides
  QVERIFY(SetTicked(tc.Rg2Button[1], true));
  TypeAndEnter(tc.Edit2, QString::number(ExcitationNm));
  Settle(tc);
  QCOMPARE(tc.Label02->text(), QStringLiteral("Wavelength: %1").arg(ExcitationNm));
  QCOMPARE(tc.Label05->text(), QStringLiteral("Wavelength: %1").arg(ExcitationNm));
}

void SetUpDecay(TFRMTC& tc, int temperature) {
  Arrive(&tc);
  Click(tc.Button1);
  SetUpSource(tc);
  Pick(tc.ComboBox2, QStringLiteral("None"));
  QVERIFY(SetTicked(tc.Rg1Button[2], true));  // 2 nm for the excitation, 4 nm for the emission
  QVERIFY(SetTicked(tc.Rg2Button[3], true));
  TypeAndEnter(tc.Edit2, QString::number(EmissionNm));
  TypeAndEnter(tc.Edit5, QString::number(temperature));
  QCOMPARE(tc.Edit5->text(), QString::number(temperature));
  Settle(tc);
  QCOMPARE(tc.Label05->text(), QStringLiteral("Wavelength: %1").arg(EmissionNm));
  QCOMPARE(tc.Label21->text(), QStringLiteral("DegC: %1").arg(temperature));
}

void Settle(TFRMTC& tc) {
  constexpr int Enough = 20000;  // beyond the widest movement: 200 degrees at 0.01 a tick
  int ticks = 0;
  // Ticks at least once, then until the instrument is at rest or 20000 ticks have passed; the
  // check below fails the test if it never settled.
  do {
    Tick(tc, 1);
  } while (!AtRest(tc) && ++ticks < Enough);
  QVERIFY(AtRest(tc));
}

void Count(TFRMTC& tc, int ticks) {
  // Button2 toggles between Start and Stop, so the same click starts the counting and later ends
  // it.
  Click(tc.Button2);
  QCOMPARE(tc.Button2->text(), QStringLiteral("Stop"));
  Tick(tc, ticks);
  Click(tc.Button2);
  QCOMPARE(tc.Button2->text(), QStringLiteral("Start"));
}

void Tick(TFRMTC& tc, int ticks) {
  for (int tick = 0; tick < ticks; ++tick) tc.Timer1Timer();
}
