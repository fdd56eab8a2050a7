#include "app/program.h"

#include <utility>

#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/QLX_K07_ClassView/tfrmcv.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"

namespace {

// How often the window tells the lock's keeper that it answers: often against StaleLockAge.
constexpr std::chrono::seconds WindowAnswerInterval{5};

}  // namespace

Program::Program(std::string sessionFolder, const Appearance& appearance)
    : Lab(std::move(sessionFolder)),
      ViewedSession(Lab.Folder()),
      Manager(appearance),
      Keeper([this] { Lab.RefreshLock(LockClock::now()); }, BootClockNow, LockRefreshInterval,
             StaleLockAge),
      releaseLock_(Manager.Termination(), [this] {
        Keeper.Stop();  // no refresh may write the lock again once it is gone
        Lab.ReleaseLock();
      }) {
  ViewedSession.OpenReadOnly();  // nothing of a student's is ever saved from the class view
  WindowAnswers.setInterval(WindowAnswerInterval);
  QObject::connect(&WindowAnswers, &QTimer::timeout, [this] { Keeper.Answered(); });
  WindowAnswers.start();
}

// The screens go before the manager and the session they hold on to; the keeper stops before
// the session releases its lock.
Program::~Program() = default;

void Program::CreateScreens(const QString& firstArgument) {
  Startup = std::make_unique<TFRMSP>(firstArgument, State, Manager);
  SessionCreation = std::make_unique<TFRMSU>(Lab, Manager);
  SessionControl = std::make_unique<TFRMSC>(Lab, State, Manager);
  SamplePreparation = std::make_unique<TFRMMS>(Lab, Manager);
  Export = std::make_unique<TFRMEX>(Lab, Manager);
  DecayMeasurement = std::make_unique<TFRMTC>(Lab, Manager);
  DecayAnalysis = std::make_unique<TFRMDA>(Lab, Manager);
  Results = std::make_unique<TFRMRS>(Lab, Manager);
  AdvancedAnalysis = std::make_unique<TFRMAA>(Lab, Manager);
  ClassView = std::make_unique<TFRMCV>(Lab, ViewedSession, Manager);
  StudentResults = std::make_unique<TFRMRS>(ViewedSession, Manager, TScreen::ClassView);
  Manager.Register(
      Startup.get(),
      ScreenTable{{SessionControl.get(), SamplePreparation.get(), DecayMeasurement.get(),
                   SessionCreation.get(), DecayAnalysis.get(), Export.get(), Results.get(),
                   AdvancedAnalysis.get(), ClassView.get(), StudentResults.get()}});
}

std::array<ScreenForm*, 11> Program::InCreationOrder() const {
  return {Startup.get(),           SessionCreation.get(), SessionControl.get(),
          SamplePreparation.get(), Export.get(),          DecayMeasurement.get(),
          DecayAnalysis.get(),     Results.get(),         AdvancedAnalysis.get(),
          ClassView.get(),         StudentResults.get()};
}
