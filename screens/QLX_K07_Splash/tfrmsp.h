#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QTimer>

#include "model/control/startup.h"
#include "screens/shell/program_state.h"
#include "screens/shell/screen_form.h"
#include "screens/shell/screen_manager.h"

// The supervisor switch: a first command-line argument equal to it, exactly, starts the
// program in supervisor mode.
inline const QString SupervisorSwitch = QString::fromLatin1(
    SupervisorSwitchText.data(), static_cast<qsizetype>(SupervisorSwitchText.size()));

// The start-up screen: a picture and a progress bar for about five seconds (50 ticks of
// 100 ms). The mode is decided at tick 30; the first screen is shown at tick 50 (NextStartupStep).
class TFRMSP : public ScreenForm {
  Q_OBJECT

 public:
  TFRMSP(QString firstArgument, ProgramState& state, ScreenManager& screens);

  static constexpr int LastTick = StartupLastTick;
  static constexpr int ModeTick = StartupModeTick;

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QProgressBar* ProgressBar1;
  QLabel* Label3;
  QTimer* Timer1;

  int Counter() const { return counter_; }

 public slots:
  void Timer1Timer();

 private:
  void FormCreate();

  QString firstArgument_;
  ProgramState& state_;
  int counter_ = 0;
};
