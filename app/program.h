#pragma once

#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "app/lock_keeper.h"
#include "model/lab/lab_session.h"
#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/program_state.h"
#include "screens/shell/screen_manager.h"

class ScreenForm;

class TFRMSP;
class TFRMSU;
class TFRMSC;
class TFRMMS;
class TFRMEX;
class TFRMTC;
class TFRMDA;
class TFRMRS;
class TFRMAA;
class TFRMCV;

// One run of the program: the session it works on, its flags, the screen manager (with the
// appearance and the work before termination) and the eleven screens, one instance each, alive for
// the whole run; the class view shows a student's results on a results screen of its own, over a
// session opened read-only beside the program's. Each screen is handed at its creation what it
// works on; nothing of the run is kept anywhere else. While a student's session is open the program
// refreshes its lock every minute from a thread of its own (as long as the window answers), and
// releases it when the program ends.
class Program {
 public:
  // The session starts all zero bytes, the flags cleared; no screen exists yet. The screens
  // will be built and drawn in the appearance.
  explicit Program(std::string sessionFolder, const Appearance& appearance = AquaAppearance());
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates the screens in the program's order (the start-up screen first, which starts its
  // timer) and registers them with the screen manager. The first argument decides the mode at
  // tick 30.
  void CreateScreens(const QString& firstArgument);

  // All eleven, in the order they were created.
  std::array<ScreenForm*, 11> InCreationOrder() const;

  LabSession Lab;
  LabSession ViewedSession;  // a student's, opened from the class view: read-only
  ProgramState State;
  ScreenManager Manager;
  // Every LockRefreshInterval: LabSession::RefreshLock, on the keeper's thread, while the
  // window's event loop has run within StaleLockAge (WindowAnswers tells it so).
  LockKeeper Keeper;
  QTimer WindowAnswers;

  std::unique_ptr<TFRMSP> Startup;
  std::unique_ptr<TFRMSU> SessionCreation;
  std::unique_ptr<TFRMSC> SessionControl;
  std::unique_ptr<TFRMMS> SamplePreparation;
  std::unique_ptr<TFRMEX> Export;
  std::unique_ptr<TFRMTC> DecayMeasurement;
  std::unique_ptr<TFRMDA> DecayAnalysis;
  std::unique_ptr<TFRMRS> Results;
  std::unique_ptr<TFRMAA> AdvancedAnalysis;
  std::unique_ptr<TFRMCV> ClassView;
  std::unique_ptr<TFRMRS> StudentResults;

 private:
  // The manager's TerminateProgram ends the process without destructors.
  BeforeTermination releaseLock_;
};
