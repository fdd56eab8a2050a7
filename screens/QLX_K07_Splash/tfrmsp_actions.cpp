// What the start-up screen does: clears the program's flags, counts its ticks and shows the
// mode's first screen.
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/shell/app_flags.h"
#include "screens/shell/screen_manager.h"

void TFRMSP::FormCreate() {
  counter_ = 0;
  SupervisorMode = false;
  LoggedIn = false;
  PromptMode = false;
  Timer1->stop();
  Timer1->start();
}

void TFRMSP::Timer1Timer() {
  Timer1->stop();
  if (counter_ <= LastTick) {
    ++counter_;
    ProgressBar1->setValue(2 * counter_);
  }
  if (counter_ == ModeTick) SupervisorMode = firstArgument_ == SupervisorSwitch;
  if (counter_ == LastTick)
    ShowScreen(SupervisorMode ? SessionCreationScreen : SessionControlScreen);
  if (counter_ < LastTick) Timer1->start();
}
