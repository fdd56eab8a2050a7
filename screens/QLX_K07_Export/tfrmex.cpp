// The export screen's construction: its controls, placed from its layout table, and their
// wiring.
#include "screens/QLX_K07_Export/tfrmex.h"

#include "screens/QLX_K07_Export/tfrmex_layout.h"
#include "screens/QLX_K07_Export/tfrmex_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/form_wiring.h"

namespace {

// Names the box through Named; the layout table places each box by that name.
QCheckBox* NewCheckBox(const QString& name, const QString& caption, QWidget* form) {
  return Named(new QCheckBox(caption, form), name);
}

// The column of one kind of section: "Prompt 1" .. "Prompt 10", named CheckBox01P ...
TFRMEX::MeasurementBoxes NewColumn(const QString& title, QChar kind, QWidget* form) {
  TFRMEX::MeasurementBoxes boxes;
  for (int m = 1; m <= MeasurementCount; ++m) {
    // For m = 3 and kind 'D' the number is padded to two digits, giving "CheckBox03D" with the
    // caption "Decay 3". The box is stored at boxes[3], since these boxes are counted from 1.
    const QString name = QStringLiteral("CheckBox%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(kind);
    boxes[m] = NewCheckBox(name, QStringLiteral("%1 %2").arg(title).arg(m), form);
  }
  return boxes;
}

}  // namespace

TFRMEX::TFRMEX(LabSession& session, ScreenManager& screens)
    : SessionScreen(QStringLiteral("Qelti - Vostrelin Experiment - Export"), session, screens) {
  CreateControls();
  PlaceControls(this, ExportLayout);
  NameControls(this, ExportNames);
  // clicked comes only from the user, not from setChecked, so ShowSelection ticking boxes never
  // calls BoxClicked back. Each lambda carries its own box to tell which one was clicked.
  for (QCheckBox* box : AllBoxes())
    connect(box, &QCheckBox::clicked, this, [this, box](bool ticked) { BoxClicked(box, ticked); });
}

// Tab order: the sample row, each measurement row left to right, then the two buttons.
void TFRMEX::CreateControls() {
  Label1 = Named(new QLabel(QStringLiteral("The export button allows information about the "
                                           "various measurement sections\n to be output to a "
                                           "text file. Check the boxes to select sections then "
                                           "press <Export>."),
                            this),
                 QStringLiteral("Label1"));
  // The frame is made before the boxes and buttons so that they, as later siblings, lie above it.
  Bevel1 = NewBevel("Bevel1", this);
  CheckBoxS = NewCheckBox(QStringLiteral("CheckBoxS"), QStringLiteral("Sample preparation"), this);
  ButtonA = NewButton("ButtonA", QStringLiteral("Select all"), this, &TFRMEX::ButtonAClick);
  ButtonC = NewButton("ButtonC", QStringLiteral("Clear all"), this, &TFRMEX::ButtonCClick);
  // Made between ButtonC and Button1: the tab chain built there starts from ButtonC, and Button1
  // is then linked after the last analysis box.
  CreateMeasurementBoxes();
  Button1 = NewButton("Button1", QStringLiteral("Export"), this, &TFRMEX::Button1Click);
  Button2 = NewButton("Button2", QStringLiteral("Return"), this, &TFRMEX::Button2Click);
  setTabOrder(AnalysisBoxes[MeasurementCount], Button1);
  setTabOrder(Button1, Button2);
}

void TFRMEX::CreateMeasurementBoxes() {
  PromptBoxes = NewColumn(QStringLiteral("Prompt"), QLatin1Char('P'), this);
  DecayBoxes = NewColumn(QStringLiteral("Decay"), QLatin1Char('D'), this);
  AnalysisBoxes = NewColumn(QStringLiteral("Analysis"), QLatin1Char('A'), this);
  for (int m = 1; m <= MeasurementCount; ++m) {
    // The chain runs row by row: ButtonC, then Prompt 1, Decay 1, Analysis 1, then Prompt 2 and so
    // on. The cast gives both sides of the condition one type.
    setTabOrder(m == 1 ? static_cast<QWidget*>(ButtonC) : AnalysisBoxes[m - 1], PromptBoxes[m]);
    setTabOrder(PromptBoxes[m], DecayBoxes[m]);
    setTabOrder(DecayBoxes[m], AnalysisBoxes[m]);
  }

  // Each named member gets the same pointer as its column's entry, so CheckBox07D and
  // DecayBoxes[7] are one box. The index is m - 1 because these arrays count from 0.
  QCheckBox** const named[][MeasurementCount] = {
      {&CheckBox01P, &CheckBox02P, &CheckBox03P, &CheckBox04P, &CheckBox05P, &CheckBox06P,
       &CheckBox07P, &CheckBox08P, &CheckBox09P, &CheckBox10P},
      {&CheckBox01D, &CheckBox02D, &CheckBox03D, &CheckBox04D, &CheckBox05D, &CheckBox06D,
       &CheckBox07D, &CheckBox08D, &CheckBox09D, &CheckBox10D},
      {&CheckBox01A, &CheckBox02A, &CheckBox03A, &CheckBox04A, &CheckBox05A, &CheckBox06A,
       &CheckBox07A, &CheckBox08A, &CheckBox09A, &CheckBox10A}};
  const MeasurementBoxes* const columns[] = {&PromptBoxes, &DecayBoxes, &AnalysisBoxes};
  for (int column = 0; column < 3; ++column)
    for (int m = 1; m <= MeasurementCount; ++m) *named[column][m - 1] = (*columns[column])[m];
}

QList<QCheckBox*> TFRMEX::AllBoxes() const {
  // The order is the sample box first, then prompt, decay and analysis for each measurement. It
  // must match ReportSections, because ShowSelection and BoxClicked pair boxes with sections by
  // position.
  QList<QCheckBox*> boxes{CheckBoxS};
  for (int m = 1; m <= MeasurementCount; ++m)
    boxes << PromptBoxes[m] << DecayBoxes[m] << AnalysisBoxes[m];
  return boxes;
}
