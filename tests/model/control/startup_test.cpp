/*
 * Checks start-up pacing: NextStartupStep takes the ticks counted so far and returns the new
 * count, the progress percent and whether to decide the mode, show the first screen and keep
 * running. IsSupervisorSwitch tells whether one command-line argument is the supervisor switch.
 */
#include "model/control/startup.h"

#include <gtest/gtest.h>

TEST(NextStartupStep, TheModeAtTick30AndTheFirstScreenAtTick50) {
  const struct {
    int counted;
    int ticks;
    int percent;
    bool decideMode;
    bool showFirstScreen;
    bool runOn;
  } cases[] = {
      {0, 1, 2, false, false, true},    {28, 29, 58, false, false, true},
      {29, 30, 60, true, false, true},  {30, 31, 62, false, false, true},
      {48, 49, 98, false, false, true}, {49, 50, 100, false, true, false},
  };
  for (const auto& c : cases) {
    const StartupStep step = NextStartupStep(c.counted);
    EXPECT_EQ(step.Ticks, c.ticks) << c.counted;
    EXPECT_EQ(step.ProgressPercent, c.percent) << c.counted;
    EXPECT_EQ(step.DecideMode, c.decideMode) << c.counted;
    EXPECT_EQ(step.ShowFirstScreen, c.showFirstScreen) << c.counted;
    EXPECT_EQ(step.RunOn, c.runOn) << c.counted;
  }
}

// The whole run: exactly one mode decision and one first screen, 5 s of 100 ms ticks.
TEST(NextStartupStep, ARunDecidesOnceAndShowsOnce) {
  int ticks = 0;
  int decisions = 0;
  int shown = 0;
  bool runOn = true;
  // Each returned count is fed back in, as a repeating timer would.
  while (runOn) {
    const StartupStep step = NextStartupStep(ticks);
    ticks = step.Ticks;
    decisions += step.DecideMode ? 1 : 0;
    shown += step.ShowFirstScreen ? 1 : 0;
    runOn = step.RunOn;
  }
  // 50 ticks of 100 ms make the 5 s run.
  EXPECT_EQ(ticks * 100, 5000);
  EXPECT_EQ(decisions, 1);
  EXPECT_EQ(shown, 1);
  // Calling again after the end triggers neither event a second time.
  EXPECT_FALSE(NextStartupStep(ticks).ShowFirstScreen || NextStartupStep(ticks).DecideMode);
}

TEST(IsSupervisorSwitch, OnlyTheExactSwitch) {
  const struct {
    const char* argument;
    bool supervisor;
  } cases[] = {{"S", true}, {"", false}, {"s", false}, {"-S", false}, {"SS", false}, {" S", false}};
  for (const auto& c : cases) EXPECT_EQ(IsSupervisorSwitch(c.argument), c.supervisor) << c.argument;
}
