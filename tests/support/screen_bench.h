#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "app/program.h"
#include "model/instrument/recorded_curve.h"
#include "screens/shell/screen_manager.h"
#include "session/session_record.h"
#include "support/scratch_folder.h"
#include "support/shell_recorder.h"

class TFRMTC;

// What a screen test stands on, for the life of one test: a scratch working folder, every
// dialog answered by a recorder, and a program of its own whose session is all zero bytes and
// whose flags are cleared, as at start-up. Members end in reverse order: program (screens
// first), recorder, folder.
struct ScreenBench {
  // The screens will be built and drawn in the appearance.
  explicit ScreenBench(const Appearance& appearance = AquaAppearance());

  // Creates the nine screens as the program does when started with the given first
  // command-line argument, with the start-up screen's clock stopped so that no tick comes from
  // real time; none is shown.
  void CreateAllScreens(const QString& firstArgument = QString());

  // Shows the start-up screen and runs its ticks to the last one, as its clock would: the mode
  // is decided from the first argument and the mode's first screen is shown.
  void RunStartup();

  // Shows the screen as the screen manager's callers do and waits until it is the active
  // window, so that focus and keys reach it.
  void ArriveAt(TScreen screenId, QWidget* screen);

  ScratchFolder folder;
  ShellRecorder recorder;
  std::unique_ptr<Program> program;
  TSessionRecord& Session;  // the program's record
};

// Session ABC as created, with its sample prepared and measurement 1 the current one.
void FillPreparedSession(TSessionRecord& record);

// Opens the measurement screen on the curve as session control's buttons do, and waits as
// ArriveAt does.
void ArriveAtMeasurement(TFRMTC* screen, TCurve curve);

// The program's screens that are shown, in creation order.
QList<ScreenForm*> VisibleScreens(const Program& program);
