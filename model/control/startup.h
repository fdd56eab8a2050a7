#pragma once

#include <string_view>

// The start-up sequence: a progress bar for about five seconds (50 ticks of 100 ms), the mode
// decided at tick 30 from the first command-line argument and the mode's first screen shown at
// tick 50.

constexpr int StartupLastTick = 50;
constexpr int StartupModeTick = 30;

// A first command-line argument equal to it, exactly, starts the program in supervisor mode.
constexpr std::string_view SupervisorSwitchText = "S";

// What one tick of the start-up clock does.
struct StartupStep {
  int Ticks = 0;            // ticks counted, this one included
  int ProgressPercent = 0;  // 2 % a tick
  bool DecideMode = false;
  bool ShowFirstScreen = false;
  bool RunOn = false;  // the clock starts again for the next tick
};

// The tick after the given count; past the last tick the count stops moving.
StartupStep NextStartupStep(int ticksCounted);

bool IsSupervisorSwitch(std::string_view firstArgument);
