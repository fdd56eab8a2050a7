// What the session control screen does: refresh, the two login steps, the measurement box,
// the buttons and the hint line.
#include <QEvent>
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/control/login.h"
#include "model/notebook/notebook_events.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/latin1_text.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_commit.h"
#include "session/lock_messages.h"
#include "session/session_record.h"

namespace {

// One step: ticked when done, with its "Go" and "View" as offered. The box is never enabled, so
// Tab passes it by; both buttons tell a screen reader what it shows, e.g. "Measurement 3:
// decay measurement done." The step's subject is the box's caption.
void ShowStep(const StepOffer& offer, QCheckBox* done, QPushButton* go, QPushButton* view,
              const QString& subject) {
  done->setChecked(offer.Done);
  go->setEnabled(offer.Go);
  view->setEnabled(offer.View);
  const QString state =
      subject + (offer.Done ? QStringLiteral(" done.") : QStringLiteral(" not done yet."));
  for (QPushButton* button : {go, view}) button->setAccessibleDescription(state);
}

}  // namespace

void TFRMSC::Refresh() {
  loginStep_ = state_.LoggedIn ? LoginStep::LoggedIn : LoginStep::Reference;
  const SessionOffers offers = OffersFor(session_.Session, loginStep_);
  ShowOffers(offers);
  if (!state_.LoggedIn)
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4}) edit->clear();
  // After a failed save the way to save again comes first, so that it is seen and heard.
  GiveFocus(ShowsUnsavedWork() ? Button13 : ControlFor(offers.Focus));
}

bool TFRMSC::ShowsUnsavedWork() const {
  return state_.LoggedIn && session_.Unsaved();
}

void TFRMSC::ShowOffers(const SessionOffers& offers) {
  // The password field opens before the reference field closes, so the focus moves on to it.
  Edit2->setEnabled(offers.Password);
  Edit1->setEnabled(offers.Reference);
  Edit3->setEnabled(false);  // shows the student's name only
  Edit4->setEnabled(true);   // the hint line
  ShowStep(offers.Sample, CheckBox1, Button01, Button02, CheckBox1->text());
  ComboBox1->setEnabled(offers.MeasurementChoice);
  ComboBox1->setCurrentIndex(ComboBox1->findData(offers.Measurement));
  const auto ofMeasurement = [&offers](const QCheckBox* box) {
    return QStringLiteral("Measurement %1: %2").arg(offers.Measurement).arg(box->text().toLower());
  };
  ShowStep(offers.Prompt, CheckBox2, Button03, Button04, ofMeasurement(CheckBox2));
  ShowStep(offers.Decay, CheckBox3, Button05, Button06, ofMeasurement(CheckBox3));
  ShowStep(offers.Analysis, CheckBox4, Button07, Button08, ofMeasurement(CheckBox4));
  Button09->setEnabled(offers.ExportAndReset);
  Button10->setEnabled(offers.ExportAndReset);
  Button11->setEnabled(true);  // "Exit" is always offered
  Button12->setEnabled(offers.Results);
  // The steps show the work in memory; while its file lacks it, the screen says so.
  Label7->setVisible(ShowsUnsavedWork());
  Button13->setVisible(ShowsUnsavedWork());
}

QWidget* TFRMSC::ControlFor(FirstControl control) const {
  switch (control) {
    case FirstControl::Reference:
      return Edit1;
    case FirstControl::Password:
      return Edit2;
    case FirstControl::PrepareSample:
      return Button01;
    case FirstControl::ViewSample:
      return Button02;
  }
  return Edit1;
}

void TFRMSC::ComboBox1Change() {
  PickMeasurement(session_.Session, ComboBox1->currentData().toInt());
  ShowOffers(OffersFor(session_.Session, loginStep_));
}

void TFRMSC::Edit1KeyPress() {
  const QString typed = Edit1->text();
  LogNote(QStringLiteral("Session reference = ") + typed);
  const LoginStepResult result = EnterReference(
      session_.Session, Latin1Of(typed),
      [this](TSessionRecord&, std::string_view reference) { session_.LoadSession(reference); });
  if (!result.Passed) {
    LogNote(QString::fromStdString(result.Note));
    InfoDialog(QString::fromStdString(result.Message));
    GiveFocus(Edit1);
    return;
  }
  loginStep_ = LoginStep::Password;
  const SessionOffers offers = OffersFor(session_.Session, loginStep_);
  ShowOffers(offers);
  GiveFocus(ControlFor(offers.Focus));
}

void TFRMSC::Edit2KeyPress() {
  const LoginStepResult result = EnterPassword(session_.Session, Latin1Of(Edit2->text()));
  LogNote(QString::fromStdString(result.Note));
  if (!result.Passed) {
    InfoDialog(QString::fromStdString(result.Message));
    return;
  }
  if (!OpenSession()) return;  // the password field stays open, to try again
  Edit3->setText(TextOf(session_.Session.StudentNames));
  LogNote(QStringLiteral("Student = ") + Edit3->text());
  Edit2->setEnabled(false);
  state_.LoggedIn = true;
  screens_.RefreshScreen();
}

bool TFRMSC::OpenSession() {
  const std::string reference = session_.Session.SessionReference.Text();
  const std::string shown = session_.Session.SessionReference.Utf8();
  LockAttempt attempt = session_.OpenLocked(reference, Seams().Now());
  if (attempt.Result == LockTaking::Failed) attempt = OpenWithoutLock(attempt, reference);
  if (attempt.Result == LockTaking::Held && !OpenBesideHolder(attempt)) return false;
  if (!attempt.Replaced.empty()) {
    const std::string lockName = std::filesystem::path(LockPath(".", reference)).filename();
    InfoDialog(QString::fromStdString(ReplacedLockMessage(lockName, attempt.Replaced)));
  }
  // The record read at the reference step may be older than the file now: a file that cannot be
  // read again is not opened, so that no older record is saved over a newer one.
  if (!session_.LoadSession(reference)) {
    session_.ReleaseLock();
    InfoDialog(QString::fromStdString(NotReadAgainMessage(shown)));
    return false;
  }
  return true;
}

LockAttempt TFRMSC::OpenWithoutLock(LockAttempt attempt, const std::string& reference) {
  const std::string shown = session_.Session.SessionReference.Utf8();
  while (attempt.Result == LockTaking::Failed) {
    if (!ConfirmDialog(QString::fromStdString(NotLockedQuestion(shown, attempt.Cause)))) {
      session_.OpenReadOnly();
      break;
    }
    attempt = session_.OpenLocked(reference, Seams().Now());
  }
  return attempt;
}

bool TFRMSC::OpenBesideHolder(const LockAttempt& attempt) {
  const std::string reference = session_.Session.SessionReference.Utf8();
  const QString question = QString::fromStdString(
      OpenElsewhereQuestion(reference, attempt.Holder, attempt.Stale, Seams().Now()));
  switch (LockChoiceDialog(question, attempt.Stale != Staleness::Fresh)) {
    case LockChoice::ReadOnly:
      session_.OpenReadOnly();
      return true;
    case LockChoice::TakeOver:
      if (session_.TakeOver(Seams().Now())) return true;
      InfoDialog(QString::fromStdString(TakeOverFailedMessage(reference)));
      return false;
    case LockChoice::Cancel:
      break;
  }
  return false;
}

bool TFRMSC::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) ControlFocused(watched);
  return ScreenForm::eventFilter(watched, event);
}

void TFRMSC::ControlFocused(const QObject* control) {
  if (control == Edit4) {
    if (Edit1->isEnabled()) {
      GiveFocus(Edit1);
    } else if (Edit2->isEnabled()) {
      GiveFocus(Edit2);
    } else {
      focusNextChild();  // the next control in tab order that takes the focus by tabbing
    }
    return;
  }
  const auto found = std::find_if(hints_.begin(), hints_.end(),
                                  [control](const auto& entry) { return entry.first == control; });
  if (found != hints_.end()) Edit4->setText(found->second);
}

void TFRMSC::GiveFocus(QWidget* control) {
  control->setFocus(Qt::OtherFocusReason);
  // A control that had the focus already gets no focus event; its hint is shown all the same.
  ControlFocused(control);
}

void TFRMSC::ShowMeasurementScreen(bool prompt) {
  OpenMeasurementScreen(screens_, prompt ? TCurve::Prompt : TCurve::Decay);
}

void TFRMSC::Button10Click() {
  // A session that may not be saved is not erased in memory either.
  if (const std::string refusal = session_.SaveRefusal(); !refusal.empty()) {
    InfoDialog(QString::fromStdString(refusal));
    return;
  }
  if (!ConfirmDialog(QStringLiteral("This will erase all data.\nAre you sure?"))) return;
  session_.ResetSession();
  // A failure is told; the reset stays in memory.
  TellCommit(session_.Commit(SessionResetEntry(session_.Session, Seams().Now())));
  screens_.ShowScreen(TScreen::SessionControl);
}

void TFRMSC::Button11Click() {
  screens_.Termination().TerminateProgram();
}

void TFRMSC::Button12Click() {
  screens_.ShowScreen(TScreen::Results);
}

void TFRMSC::Button13Click() {
  TellCommit(session_.SaveSession());
  Refresh();
}
