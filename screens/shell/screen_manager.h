#pragma once

#include <QString>

#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "session/indexed_array.h"

class ScreenForm;

// The screens the manager shows, by their numbers 3..12 (the start-up screen shows itself).
enum class TScreen {
  SessionControl = 3,
  SamplePreparation,
  DecayMeasurement,
  SessionCreation,
  DecayAnalysis,
  Export,
  Results,
  AdvancedAnalysis,
  ClassView,
  StudentResults  // a student's results, opened from the class view
};

constexpr int ScreenNumber(TScreen screen) {
  return static_cast<int>(screen);
}

using ScreenTable = IndexedArray<ScreenForm*, ScreenNumber(TScreen::SessionControl),
                                 ScreenNumber(TScreen::StudentResults)>;

// Shows one screen at a time, all at one place on the desktop, in the program's appearance.
// Made by the program before the screens, which are handed it to move between each other, to
// take their appearance and to end the program; told the screens once they exist.
class ScreenManager {
 public:
  explicit ScreenManager(const Appearance& appearance = AquaAppearance())
      : appearance_(appearance) {}
  ScreenManager(const ScreenManager&) = delete;
  ScreenManager& operator=(const ScreenManager&) = delete;

  // The appearance the screens are built and drawn in.
  const Appearance& Look() const { return appearance_; }

  // What is done before the program ends at once.
  TerminationWork& Termination() { return termination_; }

  // The start-up screen and the screens by identifier.
  void Register(ScreenForm* startup, const ScreenTable& screens);

  // The form registered for the screen; none before registration or for a number outside
  // 3..12.
  ScreenForm* RegisteredScreen(TScreen screen) const;

  // Makes the screen the only visible one, at the place of the screen visible until now, gives
  // it the focus and refreshes it. A number outside 3..12 (a damaged value cast) changes nothing.
  void ShowScreen(TScreen screen);

  // Goes back to a screen left for a moment, as ShowScreen does but without refreshing it: the
  // screen shows what it held when it was left.
  void ReturnToScreen(TScreen screen);

  // Runs the refresh routine of whichever of the screens 3..12 is visible.
  void RefreshScreen();

 private:
  // Shows the screen as ShowScreen does, without the refresh; false when there is none.
  bool Bring(TScreen screen);

  const Appearance& appearance_;
  TerminationWork termination_;
  ScreenForm* startup_ = nullptr;
  ScreenTable screens_{};
};
