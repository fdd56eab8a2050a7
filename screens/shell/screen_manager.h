#pragma once

#include <QString>

#include "session/indexed_array.h"

class ScreenForm;

// The screens the manager shows, by their numbers 3..9 (the start-up screen shows itself).
enum class TScreen {
  SessionControl = 3,
  SamplePreparation,
  DecayMeasurement,
  SessionCreation,
  DecayAnalysis,
  Export,
  Results
};

constexpr int ScreenNumber(TScreen screen) {
  return static_cast<int>(screen);
}

using ScreenTable = IndexedArray<ScreenForm*, ScreenNumber(TScreen::SessionControl),
                                 ScreenNumber(TScreen::Results)>;

// Hands the screen manager the start-up screen and the seven screens by identifier.
void RegisterScreens(ScreenForm* startup, const ScreenTable& screens);

// The form registered for the screen; none before registration or for a number outside 3..9.
ScreenForm* RegisteredScreen(TScreen screen);

// Makes the screen the only visible one, at the place of the screen visible until now, gives it
// the focus and refreshes it. A number outside 3..9 (a damaged value cast) changes nothing.
void ShowScreen(TScreen screen);

// Runs the refresh routine of whichever of the screens 3..9 is visible.
void RefreshScreen();
