// What the session file creation screen does: refresh, system defaults, Enter moving the focus
// on, and generation.
#include "screens/QLX_K07_Supervisor/tfrmsu.h"

#include <string>

#include "catalogue/fluorophore_catalogue.h"
#include "model/creation/saved_work.h"
#include "model/creation/session_creation.h"
#include "model/report/session_text_record.h"
#include "model/text/parameter_text.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/latin1_text.h"
#include "screens/shell/session_commit.h"
#include "session/lock_messages.h"
#include "session/session_lock.h"
#include "session/session_record.h"

namespace {

const QString CreatedMessage = QStringLiteral("Session file created.");

// The text comes from FormatParameter and is read as Latin-1; both the default and the reshown
// values pass through here.
QString Shown(float parameter) {
  return QString::fromLatin1(FormatParameter(parameter));
}

// Both the main Return key and the keypad's Enter count.
bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The fields and the in-memory session are both reset, so nothing typed or filled for an earlier
// session carries into the next generation.
void TFRMSU::Refresh() {
  ClearCreationScreen();
  session_.ResetSession();
  EditT1->setFocus();  // the supervisor starts with the reference
}

void TFRMSU::ClearCreationScreen() {
  EditT1->clear();
  EditT2->clear();
  EditT3->clear();
  // The first list entry is treated as system 1 here, so its data must be 1 for the shown defaults
  // to match the selection.
  ComboBox1->setCurrentIndex(0);
  ShowSystemDefaults(1);
}

void TFRMSU::ComboBox1Change() {
  // The system number is read from the entry's data, not its position, so the list's order does
  // not decide which defaults appear.
  ShowSystemDefaults(ComboBox1->currentData().toInt());
}

void TFRMSU::ShowSystemDefaults(int system) {
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    parameterFields_[parameter]->setText(Shown(ParameterRules()[parameter].Default(system)));
}

void TFRMSU::Button1Click() {
  const SessionEntries entries = TypedEntries();
  const auto refusal = FillSessionHeader(session_.Session, entries);
  // Only the parameters before a refused one reached the header, so only those are reshown. A
  // refusal on parameter 3 reshows 1 and 2; with no refusal, all ParameterCount are; a count of
  // zero or less reshows none.
  ReshowAcceptedParameters(refusal ? refusal->Entry - 1 : ParameterCount);
  if (refusal) {
    (refusal->Entry == ReferenceEntry ? EditT1 : parameterFields_[refusal->Entry])->setFocus();
    InfoDialog(QString::fromLatin1(refusal->Message));
    return;
  }
  // Refused or answered No: the header stays in memory, nothing is written.
  if (IsOpenInAProgram() || !MayReplaceSessionFile()) return;
  // TellCommit shows any failure of the save itself; the success message appears only when it
  // returns true.
  if (TellCommit(session_.SaveSession())) InfoDialog(CreatedMessage);
  // The text record is built from the typed entries together with the header as filled, and is
  // written to the session's folder.
  if (CheckBox1->isChecked() &&
      !WriteSessionTextRecord(session_.Folder(), TextRecordEntries(entries, session_.Session)))
    InfoDialog(QString::fromLatin1(TextRecordFailedMessage));
}

bool TFRMSU::IsOpenInAProgram() const {
  const TSessionRecord& record = session_.Session;
  // The time comes from Seams, and the lock's age is judged against it to tell a stale lock from a
  // held one.
  const LockClock::time_point now = Seams().Now();
  const auto holder = OpenHolder(session_.Folder(), record.SessionReference.Text(), now);
  if (holder)
    InfoDialog(QString::fromStdString(
        OpenSessionNotReplacedMessage(record.SessionReference.Utf8(), *holder, now)));
  return holder.has_value();
}

bool TFRMSU::MayReplaceSessionFile() const {
  const std::string reference = session_.Session.SessionReference.Text();
  const SavedWork work = SavedWorkInSessionFile(session_.Folder(), reference);
  // With no saved work the file is replaced without asking; otherwise the supervisor's Yes or No
  // decides.
  return !work.Any() || ConfirmDialog(QString::fromLatin1(ReplaceWorkQuestion(reference, work)));
}

SessionEntries TFRMSU::TypedEntries() const {
  SessionEntries entries{Latin1Of(EditT1->text()),
                         Latin1Of(EditT2->text()),
                         Latin1Of(EditT3->text()),
                         ComboBox1->currentData().toInt(),
                         {}};
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    entries.Parameters[parameter] = Latin1Of(parameterFields_[parameter]->text());
  return entries;
}

void TFRMSU::ReshowAcceptedParameters(int count) {
  for (int parameter = 1; parameter <= count; ++parameter)
    parameterFields_[parameter]->setText(Shown(session_.Session.*ParameterRanges[parameter].Field));
}

void TFRMSU::Button2Click() {
  screens_.Termination().TerminateProgram();
}

void TFRMSU::ComboBox1KeyPress(int key) {
  if (IsEnter(key) || key == Qt::Key_Backspace) focusNextChild();
}
