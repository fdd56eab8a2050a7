// The session file creation screen's controls, their places and tab order.
#include "screens/QLX_K07_Supervisor/tfrmsu.h"

#include <QKeyEvent>
#include <iterator>

#include "catalogue/fluorophore_catalogue.h"
#include "screens/QLX_K07_Supervisor/tfrmsu_layout.h"
#include "screens/QLX_K07_Supervisor/tfrmsu_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/form_controls.h"
#include "session/parameter_ranges.h"

namespace {

// A parameter's caption with its range, e.g. "Absorption scaling factor (0.2 - 2.0)".
QString RangeCaption(const char* text, int parameter) {
  // Parameters are numbered from 1 in the calls below, so the table is read at indexes 1 to 8. The
  // 'f', 1 format always writes one decimal, so a bound of 2 shows as "2.0".
  const ParameterRange& range = ParameterRanges[parameter];
  return QString::fromLatin1(text) + QStringLiteral(" (") + QString::number(range.Low, 'f', 1) +
         QStringLiteral(" - ") + QString::number(range.High, 'f', 1) + QStringLiteral(")");
}

// Enter presses the button that has the focus.
QPushButton* NewEnterButton(const char* name, const QString& caption, QWidget* form) {
  QPushButton* button = NewButton(name, caption, form);
  // Without this, a focused button would answer Space only, and Enter would do nothing on it.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TFRMSU::TFRMSU(LabSession& session, ScreenManager& screens)
    : ScreenForm(QStringLiteral("Qelti - Vostrelin Experiment - Session File Creation"), screens),
      session_(session) {
  // Controls come first: naming, tab order and the connections below all use the pointers set
  // here, and FormCreate fills ComboBox1.
  CreateControls();
  NameControls(this, SessionCreationNames);
  SetTabOrder();
  ConnectHandlers();
  FormCreate();
}

void TFRMSU::CreateControls() {
  using Case = Latin1Entry::Case;
  // Only the reference field turns what is typed into capitals; the password and the name keep it
  // as typed.
  EditT1 = NewTextEdit("EditT1", Case::Upper, this);
  EditT2 = NewTextEdit("EditT2", Case::AsTyped, this);
  EditT3 = NewTextEdit("EditT3", Case::AsTyped, this);
  ComboBox1 = NewComboBox("ComboBox1", this);

  EditP1 = NewEdit("EditP1", this);
  EditP2 = NewEdit("EditP2", this);
  EditP3 = NewEdit("EditP3", this);
  EditP4 = NewEdit("EditP4", this);
  EditP5 = NewEdit("EditP5", this);
  EditP6 = NewEdit("EditP6", this);
  EditP7 = NewEdit("EditP7", this);
  EditP8 = NewEdit("EditP8", this);
  // The eight fields are kept in order, EditP1 first, so they can be walked by index.
  parameterFields_ = {{EditP1, EditP2, EditP3, EditP4, EditP5, EditP6, EditP7, EditP8}};

  Label1 = NewLabel("Label1", QStringLiteral("Session reference"), this);
  Label2 = NewLabel("Label2", QStringLiteral("Password"), this);
  Label3 = NewLabel("Label3", QStringLiteral("Student name"), this);
  Label4 = NewLabel("Label4", QStringLiteral("System"), this);
  // The parameter numbers run 1 to 8 down the captions Label5 to Label12, each caption showing its
  // range.
  Label5 = NewLabel("Label5", RangeCaption("Molecular weight of fluorophore", 1), this);
  Label6 =
      NewLabel("Label6", RangeCaption("Percentage by weight of fluorophore in polymer", 2), this);
  Label7 = NewLabel("Label7", RangeCaption("Absorption scaling factor", 3), this);
  Label8 = NewLabel("Label8", RangeCaption("Fluorescence quantum yield", 4), this);
  Label9 = NewLabel("Label9",
                    RangeCaption("Fluorescence lifetime at min. temp. in nanoseconds ", 5), this);
  Label10 = NewLabel("Label10", RangeCaption("Minimum temperature in degC", 6), this);
  Label11 = NewLabel("Label11", RangeCaption("Maximum temperature in degC", 7), this);
  Label12 = NewLabel("Label12", RangeCaption("Activation energy in kilojoules / mole", 8), this);

  Button1 = NewEnterButton("Button1", QStringLiteral("Generate session file"), this);
  CheckBox1 = NewCheckBox("CheckBox1", QStringLiteral("Save Text Record"), this);
  Button2 = NewEnterButton("Button2", QStringLiteral("Exit"), this);
  CreateClassButton = NewEnterButton("CreateClassButton", QStringLiteral("Create class..."), this);
  MarkClassButton = NewEnterButton("MarkClassButton", QStringLiteral("Mark class..."), this);
  ClassViewButton = NewEnterButton("ClassViewButton", QStringLiteral("Class view..."), this);
  // Placed only once all controls exist, since the layout names each control it places.
  PlaceControls(this, SessionCreationLayout);
}

void TFRMSU::SetTabOrder() {
  QWidget* const order[] = {EditT1, EditT2, EditT3, ComboBox1, EditP1, EditP2, EditP3, EditP4,
                            EditP5, EditP6, EditP7, EditP8, Button1, CheckBox1, Button2,
                            // The class tools.
                            CreateClassButton, MarkClassButton, ClassViewButton};
  // Each pair links one control to the next: 18 controls give 17 links, from EditT1 through to
  // ClassViewButton.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFRMSU::ConnectHandlers() {
  // Enter in a field moves the focus on, to the next control that takes it by tabbing.
  for (QLineEdit* field :
       {EditT1, EditT2, EditT3, EditP1, EditP2, EditP3, EditP4, EditP5, EditP6, EditP7, EditP8})
    OnCommit(field, TCommitOn::Enter, [this] { focusNextChild(); });
  // The filter lets this form see the list's key presses before the list handles them.
  ComboBox1->installEventFilter(this);

  // Only the supervisor's own picks: the screen's refresh selects system 1 itself.
  connect(ComboBox1, &QComboBox::activated, this, &TFRMSU::ComboBox1Change);
  connect(Button1, &QPushButton::clicked, this, &TFRMSU::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TFRMSU::Button2Click);
  connect(CreateClassButton, &QPushButton::clicked, this, &TFRMSU::CreateClassClick);
  connect(MarkClassButton, &QPushButton::clicked, this, &TFRMSU::MarkClassClick);
  connect(ClassViewButton, &QPushButton::clicked, this, &TFRMSU::ClassViewClick);
}

bool TFRMSU::eventFilter(QObject* watched, QEvent* event) {
  // The type test makes the cast to a key event sound; the key is read here and then passed on,
  // not consumed.
  if (watched == ComboBox1 && event->type() == QEvent::KeyPress)
    ComboBox1KeyPress(static_cast<QKeyEvent*>(event)->key());
  return ScreenForm::eventFilter(watched, event);  // the key still reaches the list
}

void TFRMSU::FormCreate() {
  // Each item carries its system number as data, so index 0 holds system 1 and the number can be
  // read back whatever the item's text.
  for (int system = 1; system <= SystemCount(); ++system)
    ComboBox1->addItem(QString::fromStdString(SystemName(system)), system);
  // Set in code, so activated is not emitted and ComboBox1Change does not run for this first pick.
  ComboBox1->setCurrentIndex(0);
}
