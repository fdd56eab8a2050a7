/*
 * Gives screen tests a program of their own in the scratch working folder, then drives its screens
 * the way the program's start and its screen manager do.
 */
#include "support/screen_bench.h"

#include <QtTest>

#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/shell/screen_form.h"
#include "session/session_folder.h"
#include "support/created_session.h"

ScreenBench::ScreenBench(const Appearance& appearance)
    : program(std::make_unique<Program>(WorkingSessionFolder, appearance)),
      Session(program->Lab.Session) {
  InstallScreenAccessibility();  // as the program's start does
}

void ScreenBench::CreateAllScreens(const QString& firstArgument) {
  program->CreateScreens(firstArgument);
  // Stopping the clock means ticks come only from RunStartup.
  program->Startup->Timer1->stop();
}

void ScreenBench::RunStartup() {
  TFRMSP& startup = *program->Startup;
  startup.show();
  while (startup.Counter() < TFRMSP::LastTick) startup.Timer1Timer();
}

void FillPreparedSession(TSessionRecord& record) {
  FillCreatedSession(record, "ABC");
  record.SamplePrepared = true;
  record.CurrentMeasurement = 1;
}

namespace {

void WaitUntilActive(QWidget* screen) {
  QVERIFY(QTest::qWaitForWindowActive(screen));
  QTRY_VERIFY(screen->isActiveWindow());  // a window shown again is activated a little later
}

}  // namespace

void ScreenBench::ArriveAt(TScreen screenId, QWidget* screen) {
  program->Manager.ShowScreen(screenId);
  WaitUntilActive(screen);
}

void ArriveAtMeasurement(TFRMTC* screen, TCurve curve) {
  screen->OpenFor(curve);
  WaitUntilActive(screen);
}

QList<ScreenForm*> VisibleScreens(const Program& program) {
  QList<ScreenForm*> visible;
  // Filtering InCreationOrder keeps the program's creation order in the result.
  for (ScreenForm* form : program.InCreationOrder())
    if (form->isVisible()) visible << form;
  return visible;
}
