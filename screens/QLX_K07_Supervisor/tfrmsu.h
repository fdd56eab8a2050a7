#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/creation/session_creation.h"
#include "model/creation/session_parameters.h"
#include "model/lab/lab_session.h"
#include "screens/shell/screen_form.h"
#include "screens/shell/screen_manager.h"
#include "session/indexed_array.h"

// The supervisor's session file creation screen. The supervisor types a reference, a password
// and the student's name, picks a fluorophore system, adjusts the eight parameters it proposes
// and generates the session file (and, when asked, a text record of the entries beside it); or
// creates a whole class from a roster. "Mark class..." marks every session of a folder and opens
// the report in the browser. "Class view..." shows the sessions folder as the class works in it;
// coming back finds the screen as it was left.
class TFRMSU : public ScreenForm {
  Q_OBJECT

 public:
  TFRMSU(LabSession& session, ScreenManager& screens);

  void Refresh() override;

  // Empties the three text fields and shows system 1 with its defaults; "Save Text Record"
  // keeps its state.
  void ClearCreationScreen();

  // Labels, each to the left of its field, in the order of the fields.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;

  // In tab order.
  QLineEdit* EditT1;
  QLineEdit* EditT2;
  QLineEdit* EditT3;
  QComboBox* ComboBox1;
  QLineEdit* EditP1;
  QLineEdit* EditP2;
  QLineEdit* EditP3;
  QLineEdit* EditP4;
  QLineEdit* EditP5;
  QLineEdit* EditP6;
  QLineEdit* EditP7;
  QLineEdit* EditP8;
  QPushButton* Button1;
  QCheckBox* CheckBox1;
  QPushButton* Button2;
  QPushButton* CreateClassButton;
  QPushButton* MarkClassButton;
  QPushButton* ClassViewButton;

 public slots:
  // The supervisor picked a system: its defaults replace the eight parameters.
  void ComboBox1Change();

  // A key in the system list: Enter or Backspace moves the focus on (the key is not consumed).
  void ComboBox1KeyPress(int key);

  // "Generate session file".
  void Button1Click();
  // "Exit": ends the program.
  void Button2Click();
  // "Create class...": one session file per row of a roster the supervisor chooses, checked
  // as "Generate session file" checks its fields; text records when "Save Text Record" is
  // ticked; the class key beside the roster. All problems, or how many sessions were made and
  // where the key is, in one message, with a warning when the key lies in the sessions folder.
  void CreateClassClick();
  // "Mark class...": marks every session file of a folder the supervisor chooses, writes
  // marks.csv and marks.html beside the class key the supervisor chooses next (warning when the
  // key or the marks lie in the sessions folder) and opens marks.html in the desktop's browser.
  void MarkClassClick();
  // "Class view...": the class view over the sessions folder.
  void ClassViewClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LabSession& session_;
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();
  void FormCreate();
  void ShowSystemDefaults(int system);
  SessionEntries TypedEntries() const;
  // True, and told, when a student's program holds the session open (its lock held and not
  // stale): it is not replaced under the student.
  bool IsOpenInAProgram() const;
  // True unless the session file the record would replace holds a student's work and the
  // supervisor, asked, answers No.
  bool MayReplaceSessionFile() const;
  // Shows the first count parameters as stored, in the number format ("5" becomes "  5.00").
  void ReshowAcceptedParameters(int count);

  OneBased<QLineEdit*, ParameterCount> parameterFields_;
};
