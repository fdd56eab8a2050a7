/*
 * Advances the start-up clock one tick at a time and recognises the supervisor switch.
 */
#include "model/control/startup.h"

StartupStep NextStartupStep(int ticksCounted) {
  StartupStep step;
  // From 49 the count reaches 50 (100 %, first screen, RunOn false). A count of 50 or more stays
  // as it is.
  step.Ticks = ticksCounted <= StartupLastTick ? ticksCounted + 1 : ticksCounted;
  step.ProgressPercent = 2 * step.Ticks;
  step.DecideMode = step.Ticks == StartupModeTick;
  step.ShowFirstScreen = step.Ticks == StartupLastTick;
  step.RunOn = step.Ticks < StartupLastTick;
  return step;
}

bool IsSupervisorSwitch(std::string_view firstArgument) {
  return firstArgument == SupervisorSwitchText;
}
