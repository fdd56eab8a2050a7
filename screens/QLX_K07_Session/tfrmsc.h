#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <utility>
#include <vector>

#include "model/control/session_offers.h"
#include "model/lab/lab_session.h"
#include "screens/shell/program_state.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"

// The session control screen: the student's hub. The student logs in with a session reference
// and a password; the screen then shows what has been done (ticked boxes) and offers, for each
// step, either "Go" (still to be done) or "View" (saved), never both. What it offers is decided
// by the core (OffersFor); the screen shows it.
class TFRMSC : public SessionScreen {
  Q_OBJECT

 public:
  TFRMSC(LabSession& session, ProgramState& state, ScreenManager& screens);

  // Shows what the session offers: the login when logged out, else the saved steps.
  void Refresh() override;

  QFrame* Bevel1;
  QFrame* Bevel2;
  QFrame* Bevel3;
  // The labels (Label1 .. Label6) are only shown: the form keeps no pointer to them.
  QLabel* Label7;  // "Not saved": shown while the record holds work its file lacks
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QPushButton* Button01;
  QPushButton* Button02;
  QComboBox* ComboBox1;
  QPushButton* Button03;
  QPushButton* Button04;
  QPushButton* Button05;
  QPushButton* Button06;
  QPushButton* Button07;
  QPushButton* Button08;
  QPushButton* Button09;
  QPushButton* Button10;
  QPushButton* Button11;
  QPushButton* Button12;
  QPushButton* Button13;  // "Save again", beside Label7

 public slots:
  // Enter in the reference field: login step 1.
  void Edit1KeyPress();
  // Enter in the password field: login step 2.
  void Edit2KeyPress();
  // The student picked a measurement number.
  void ComboBox1Change();

  // Go and View of a pair lead to the same screen; the target decides whether it only shows.
  void Button01Click() { screens_.ShowScreen(TScreen::SamplePreparation); }
  void Button02Click() { screens_.ShowScreen(TScreen::SamplePreparation); }
  void Button03Click() { ShowMeasurementScreen(true); }
  void Button04Click() { ShowMeasurementScreen(true); }
  void Button05Click() { ShowMeasurementScreen(false); }
  void Button06Click() { ShowMeasurementScreen(false); }
  void Button07Click() { screens_.ShowScreen(TScreen::DecayAnalysis); }
  void Button08Click() { screens_.ShowScreen(TScreen::DecayAnalysis); }
  void Button09Click() { screens_.ShowScreen(TScreen::Export); }
  void Button10Click();
  void Button11Click();
  void Button12Click();  // Results
  void Button13Click();  // Save again

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // tfrmsc.cpp: building and wiring.
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();

  // tfrmsc_actions.cpp: showing state.
  // Sets every control from the offers and the notice of unsaved work; the focus is left alone.
  void ShowOffers(const SessionOffers& offers);
  bool ShowsUnsavedWork() const;
  // A control received the focus: its hint goes into the hint line; the hint line itself
  // passes the focus on to the first login field open, else to the next tab stop.
  void ControlFocused(const QObject* control);
  // Focuses the control and shows its hint, also when it had the focus already.
  void GiveFocus(QWidget* control);
  QWidget* ControlFor(FirstControl control) const;
  void ShowMeasurementScreen(bool prompt);
  // After the password step: takes the session's lock and reads the session file afresh, as
  // another program may have saved it since the reference step. When another program holds
  // the session the student chooses to open it read-only, take it over (a stale lock only) or
  // cancel; when no lock can be taken the student is told why and tries again or opens it
  // read-only. False when the student cancelled, the take-over failed or the file could not be
  // read again, and nothing was opened.
  bool OpenSession();
  bool OpenBesideHolder(const LockAttempt& attempt);
  // Asks, for as long as no lock can be taken, whether to try again; opens the session
  // read-only once the student no longer wants to. The attempt that ended the asking.
  LockAttempt OpenWithoutLock(LockAttempt attempt, const std::string& reference);

  ProgramState& state_;
  LoginStep loginStep_ = LoginStep::Reference;
  // Each control's hint, shown in the hint line while it has the focus.
  std::vector<std::pair<QWidget*, QString>> hints_;
};
