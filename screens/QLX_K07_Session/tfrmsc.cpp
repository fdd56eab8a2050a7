// The session control screen's controls, their places, tab order and focus hints.
#include "screens/QLX_K07_Session/tfrmsc.h"

#include <QPalette>
#include <iterator>

#include "screens/QLX_K07_Session/tfrmsc_layout.h"
#include "screens/QLX_K07_Session/tfrmsc_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/appearance.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/form_wiring.h"
#include "session/record_types.h"
#include "session/session_record.h"

namespace {

// A login field: 8-bit text of at most the 32 characters the session record keeps, so that a
// reference or password cut to 32 characters when the session was created can still be typed.
QLineEdit* NewLoginEdit(const char* name, Latin1Entry::Case letterCase, QWidget* form) {
  // NewTextEdit applies the letter case; only the length cap is added here.
  QLineEdit* edit = NewTextEdit(name, letterCase, form);
  edit->setMaxLength(String32::Capacity);
  return edit;
}

// Shows state only: never enabled, so the user can never change it.
QCheckBox* NewStateBox(const char* name, const QString& caption, QWidget* form) {
  // A disabled box still shows whether it is checked.
  QCheckBox* box = NewCheckBox(name, caption, form);
  box->setEnabled(false);
  return box;
}

}  // namespace

// state_ is kept for the handlers. The controls must exist before naming, tab order and handler
// wiring, because all three refer to them.
TFRMSC::TFRMSC(LabSession& session, ProgramState& state, ScreenManager& screens)
    : SessionScreen(QStringLiteral("Qelti - Vostrelin Experiment - Session Control"), session,
                    screens),
      state_(state) {
  CreateControls();
  NameControls(this, SessionControlNames);
  SetTabOrder();
  ConnectHandlers();
}

void TFRMSC::CreateControls() {
  // Bevels first, so that they lie beneath the controls they frame.
  Bevel1 = NewBevel("Bevel1", this);
  Bevel2 = NewBevel("Bevel2", this);
  Bevel3 = NewBevel("Bevel3", this);
  // Headings and prompt labels keep no pointer. They never change, and the layout places them by
  // object name.
  NewHeading("Label5", QStringLiteral("Step 1 - Sample Preparation"), this);
  NewHeading("Label6",
             QStringLiteral("Step 2 - Lifetime measurement and analysis (10 measurements)"), this);

  NewLabel("Label1", QStringLiteral("Session reference:"), this);
  Edit1 = NewLoginEdit("Edit1", Latin1Entry::Case::Upper, this);
  NewLabel("Label2", QStringLiteral("Password:"), this);
  // Unlike the reference in Edit1, which is entered in upper case, the password keeps its letters
  // as typed and is masked while typed.
  Edit2 = NewLoginEdit("Edit2", Latin1Entry::Case::AsTyped, this);
  Edit2->setEchoMode(QLineEdit::Password);
  NewLabel("Label3", QStringLiteral("Student name:"), this);
  Edit3 = NewEdit("Edit3", this);

  // Edit4 is the hint line. It is read-only, reachable by click but not by Tab, and centred, with
  // its text in the look's hint colour. The same palette is reused for Label7 below.
  Edit4 = NewEdit("Edit4", this);
  Edit4->setReadOnly(true);
  Edit4->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  Edit4->setAlignment(Qt::AlignCenter);
  QPalette hintColours = Edit4->palette();
  hintColours.setColor(QPalette::Text, Look().Hint);
  Edit4->setPalette(hintColours);

  CheckBox1 = NewStateBox("CheckBox1", QStringLiteral("Sample preparation"), this);
  CheckBox2 = NewStateBox("CheckBox2", QStringLiteral("Prompt measurement"), this);
  CheckBox3 = NewStateBox("CheckBox3", QStringLiteral("Decay measurement"), this);
  CheckBox4 = NewStateBox("CheckBox4", QStringLiteral("Data analysis"), this);

  const QString go = QStringLiteral("Go");
  const QString view = QStringLiteral("View");
  // NewButton receives each button's click handler at creation, so ConnectHandlers wires only the
  // edits and the list.
  Button01 = NewButton("Button01", go, this, &TFRMSC::Button01Click);
  Button02 = NewButton("Button02", view, this, &TFRMSC::Button02Click);

  NewLabel("Label4", QStringLiteral("Measurement number"), this);
  ComboBox1 = NewComboBox("ComboBox1", this);
  // Each entry shows a two-digit number and keeps the plain number as item data. For example, m =
  // 3 shows as "03" with data 3.
  for (int m = 1; m <= MeasurementCount; ++m)
    ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), m);

  Button03 = NewButton("Button03", go, this, &TFRMSC::Button03Click);
  Button04 = NewButton("Button04", view, this, &TFRMSC::Button04Click);
  Button05 = NewButton("Button05", go, this, &TFRMSC::Button05Click);
  Button06 = NewButton("Button06", view, this, &TFRMSC::Button06Click);
  Button07 = NewButton("Button07", go, this, &TFRMSC::Button07Click);
  Button08 = NewButton("Button08", view, this, &TFRMSC::Button08Click);
  Button09 = NewButton("Button09", QStringLiteral("Export"), this, &TFRMSC::Button09Click);
  Button10 = NewButton("Button10", QStringLiteral("Reset"), this, &TFRMSC::Button10Click);
  Button11 = NewButton("Button11", QStringLiteral("Exit"), this, &TFRMSC::Button11Click);
  Button12 = NewButton("Button12", QStringLiteral("Results"), this, &TFRMSC::Button12Click);

  // Hidden until a save fails; in the hint line's colour, as the hints it stands for.
  Label7 = NewLabel("Label7", QStringLiteral("Not saved: the session file\ncould not be written."),
                    this);
  // With the Text role, the label draws in the palette's Text colour, the hint colour set above,
  // instead of its usual window-text colour.
  Label7->setPalette(hintColours);
  Label7->setForegroundRole(QPalette::Text);
  Label7->hide();
  Button13 = NewButton("Button13", QStringLiteral("Save again"), this, &TFRMSC::Button13Click);
  Button13->hide();
  // Placement comes last, so every control named in SessionControlLayout, the hidden ones
  // included, already exists.
  PlaceControls(this, SessionControlLayout);
}

void TFRMSC::SetTabOrder() {
  // Button13 comes straight after the measurement steps' buttons, so when it is shown, "Save
  // again" follows them in tab order. Edit4 and the disabled check boxes are listed but take no
  // Tab focus.
  QWidget* const order[] = {Edit1,     Edit2,     Edit3,    Edit4,    CheckBox1, CheckBox2,
                            CheckBox3, CheckBox4, Button01, Button02, ComboBox1, Button03,
                            Button04,  Button05,  Button06, Button07, Button08,  Button13,
                            Button12,  Button09,  Button10, Button11};
  // Each control is linked to the next in turn: 22 controls give 21 links.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFRMSC::ConnectHandlers() {
  // hints_ pairs each control with the text meant for the hint line. Only these controls, plus
  // Edit4, get the form as their event filter.
  hints_ = {
      {Edit1, QStringLiteral("HINT LINE ->   Input session name <Enter>.   <- HINT LINE")},
      {Edit2, QStringLiteral("Input your password <Enter>.")},
      {ComboBox1, QStringLiteral("Select measurement number.")},
      {Button01, QStringLiteral("Prepare a sample.")},
      {Button02, QStringLiteral("View the prepared sample.")},
      {Button03, QStringLiteral("Measure an instrumental profile.")},
      {Button04, QStringLiteral("View the instrumental response.")},
      {Button05, QStringLiteral("Measure a fluorescence decay.")},
      {Button06, QStringLiteral("View the fluorescence decay.")},
      {Button07, QStringLiteral("Analyse the measured data.")},
      {Button08, QStringLiteral("View the data analysis.")},
      {Button12, QStringLiteral("View the lifetimes and the activation energy.")},
      {Button13, QStringLiteral("Save the session file again.")},
      {Button09, QStringLiteral("Export the session to a text file.")},
      {Button10, QStringLiteral("Clear all data and start again.")},
      {Button11, QStringLiteral("End session?")},
  };
  for (const auto& [control, hint] : hints_) control->installEventFilter(this);
  Edit4->installEventFilter(this);

  // The login fields act only when Enter commits them, not on each keystroke.
  OnCommit(Edit1, TCommitOn::Enter, [this] { Edit1KeyPress(); });
  OnCommit(Edit2, TCommitOn::Enter, [this] { Edit2KeyPress(); });
  // Only the student's own picks: the refresh selects entries without changing the record.
  connect(ComboBox1, &QComboBox::activated, this, &TFRMSC::ComboBox1Change);
}
