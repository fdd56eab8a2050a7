#include "support/screen_bench.h"

#include <QtTest>
#include <cstring>

#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/shell/app_flags.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/screen_form.h"
#include "screens/shell/screen_manager.h"
#include "session/session_record.h"
#include "support/created_session.h"

ScreenBench::ScreenBench() {
  ConnectCoreMessages();
  std::memset(&Session, 0, sizeof Session);
  SupervisorMode = LoggedIn = false;
}

void ScreenBench::CreateAllScreens(const QString& firstArgument) {
  screens = std::make_unique<ProgramScreens>(CreateScreens(firstArgument));
  screens->Startup->Timer1->stop();
}

void ScreenBench::RunStartup() {
  TFRMSP& startup = *screens->Startup;
  startup.show();
  while (startup.Counter() < TFRMSP::LastTick) startup.Timer1Timer();
}

void FillPreparedSession() {
  FillCreatedSession("ABC");
  Session.SamplePrepared = true;
  Session.CurrentMeasurement = 1;
}

namespace {

void WaitUntilActive(QWidget* screen) {
  QVERIFY(QTest::qWaitForWindowActive(screen));
  QTRY_VERIFY(screen->isActiveWindow());  // a window shown again is activated a little later
}

}  // namespace

void ArriveAt(TScreen screenId, QWidget* screen) {
  ShowScreen(screenId);
  WaitUntilActive(screen);
}

void ArriveAtMeasurement(TFRMTC* screen, TCurve curve) {
  screen->OpenFor(curve);
  WaitUntilActive(screen);
}

QList<ScreenForm*> VisibleScreens(const ProgramScreens& screens) {
  QList<ScreenForm*> visible;
  for (ScreenForm* form : screens.InCreationOrder())
    if (form->isVisible()) visible << form;
  return visible;
}
