/*
 * Starts the program for the end-to-end tests and finds where a run stands. StartProgram creates
 * the screens and steps the start-up screen's timer by hand. VisibleScreen picks the single
 * visible screen, and Arrive waits until a screen is active.
 */
#include "e2e/program_run.h"

#include <QtTest>

#include "model/common/random.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/screen_form.h"
#include "session/session_folder.h"

std::unique_ptr<Program> StartProgram(const QString& firstArgument) {
  SeedRandom(Seams().MillisecondTicks());
  auto program = std::make_unique<Program>(WorkingSessionFolder);
  program->CreateScreens(firstArgument);
  TFRMSP& startup = *program->Startup;
  startup.Timer1->stop();  // its ticks are driven below, none by the clock
  startup.show();
  // If the start-up screen never becomes active, the program comes back without its ticks, and
  // later checks on the run fail.
  if (!QTest::qWaitForWindowActive(&startup)) return program;
  for (int tick = 0; tick < TFRMSP::LastTick; ++tick) startup.Timer1Timer();
  return program;
}

ScreenForm* VisibleScreen(const Program& program) {
  ScreenForm* visible = nullptr;
  for (ScreenForm* screen : program.InCreationOrder()) {
    if (!screen->isVisible()) continue;
    // A second visible screen makes the answer null at once.
    if (visible != nullptr) return nullptr;
    visible = screen;
  }
  return visible;
}

void Arrive(QWidget* screen) {
  QVERIFY(screen->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(screen));
  QTRY_VERIFY(screen->isActiveWindow());  // a window shown again is activated a little later
}
