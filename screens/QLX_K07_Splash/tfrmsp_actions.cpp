// What the start-up screen does: clears the program's flags, counts its ticks and shows the
// mode's first screen.
#include "screens/QLX_K07_Splash/tfrmsp.h"

void TFRMSP::FormCreate() {
  counter_ = 0;
  state_ = ProgramState{};
  Timer1->stop();
  Timer1->start();
}

void TFRMSP::Timer1Timer() {
  Timer1->stop();
  const StartupStep step = NextStartupStep(counter_);
  counter_ = step.Ticks;
  ProgressBar1->setValue(step.ProgressPercent);  // the bar ignores values past 100
  if (step.DecideMode) state_.SupervisorMode = IsSupervisorSwitch(firstArgument_.toStdString());
  if (step.ShowFirstScreen)
    screens_.ShowScreen(state_.SupervisorMode ? TScreen::SessionCreation : TScreen::SessionControl);
  if (step.RunOn) Timer1->start();
}
