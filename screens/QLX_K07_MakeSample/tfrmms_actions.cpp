// The event handlers of the sample preparation screen: each forwards to the preparation steps
// and shows the state they leave.
#include "screens/QLX_K07_MakeSample/tfrmms.h"

#include <QList>
#include <QSignalBlocker>
#include <initializer_list>
#include <optional>
#include <string>

#include "model/notebook/notebook_events.h"
#include "model/plot/plot_text.h"
#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/plot_description.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_commit.h"
#include "session/session_record.h"

namespace {

// Controls enabled or disabled together.
struct ControlGroup {
  QList<QWidget*> Controls;
  bool Enabled;
};

// The groups that open are enabled before those that close are disabled: a focused control
// that closes then hands the focus on to the next open control in tab order, so that the "OK"
// that accepts a step passes it to the first control of the next step.
void EnableOpeningFirst(std::initializer_list<ControlGroup> groups) {
  for (const bool enabling : {true, false})
    for (const ControlGroup& group : groups)
      if (group.Enabled == enabling)
        for (QWidget* control : group.Controls) control->setEnabled(enabling);
}

// Shows a list choice without taking it as the student's.
void ShowChoice(QComboBox* list, int index) {
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(index);
}

}  // namespace

void TFRMMS::ResetSampleScreen() {
  ResetPreparation(prep_);
  ShowState();
}

void TFRMMS::RefreshSampleScreen() {
  OpenPreparation(prep_, session_.Session);
  ShowState();
  (prep_.Mode == TPrepMode::ViewOnly ? ButtonM3 : Button1b)->setFocus();
}

void TFRMMS::ShowState() {
  const TPrepControls on = EnabledControls(prep_);
  EnableOpeningFirst({{{Button1, Button1a, Button1b}, on.Weighing},
                      {{Button2, Button2a, Button2b, ComboBox2a}, on.StockSolution},
                      {{Button3, Button3a, Button3b, ComboBox3a, ComboBox3b}, on.Dilution},
                      {{UpDown4, RadioGroup4}, on.Spectra},
                      {{ButtonM1}, on.Restart},
                      {{ButtonM2}, on.Repeat},
                      {{ButtonM3}, on.Return},
                      {{ButtonM4}, on.SaveAndReturn}});

  ShowChoice(ComboBox2a, prep_.StockFlaskIndex);
  ShowChoice(ComboBox3a, prep_.AliquotIndex);
  ShowChoice(ComboBox3b, prep_.DilutionFlaskIndex);
  ShowQuantities();
  ShowRange();
  UpDown4->SetPosition(prep_.CursorWavelength);
  ShowReadouts();

  // A running timer keeps its rhythm when "Add" is pressed again.
  if (!prep_.Flowing)
    Timer1->stop();
  else if (!Timer1->isActive())
    Timer1->start();
  DrawSpectra();
}

void TFRMMS::ShowQuantities() {
  ShowText(Label1a, WeightText(prep_.CurrentWeight));
  ShowText(Label2b, VolumeText(prep_.CurrentStockVolume));
  ShowText(Label3c, VolumeText(prep_.CurrentDilutionVolume));
}

// Showing the range is not the student's choice: it draws nothing.
void TFRMMS::ShowRange() {
  QRadioButton* const shown = prep_.Range == AbsorbanceRange::UpToHalf    ? RadioButton2
                              : prep_.Range == AbsorbanceRange::UpToTenth ? RadioButton3
                                                                          : RadioButton1;
  const QSignalBlocker quiet(shown);
  shown->setChecked(true);
}

void TFRMMS::ShowReadouts() {
  const SpectraReadoutTexts texts = ShownReadouts(prep_);
  ShowText(Label4b, texts.Wavelength);
  ShowText(Label4c, texts.Solvent);
  ShowText(Label4d, texts.Solute);
  ShowText(Label4e, texts.Fluorescence);
}

void TFRMMS::DrawSpectra() {
  RenderSpectra();
  PaintBox1->update();
}

void TFRMMS::RenderSpectra() {
  const std::optional<SpectraReadouts> readouts =
      ::DrawSpectra(plot_, session_.Session, prep_.Range, prep_.CursorWavelength, Look().Plots);
  DescribePlot(PaintBox1, QStringLiteral("Spectra"),
               SpectraText(session_.Session, prep_.Range, prep_.CursorWavelength));
  if (!readouts) return;
  prep_.Readouts = *readouts;
  ShowReadouts();
}

void TFRMMS::Add(TPrepStep step) {
  AddFlow(prep_, session_.Session, step);
  ShowState();
}

void TFRMMS::Stop(TPrepStep step) {
  StopFlow(prep_, session_.Session, step);
  ShowState();
}

void TFRMMS::Accept(TPrepStep step) {
  const bool accepted = AcceptStep(prep_, session_.Session, step);
  ShowState();
  if (!accepted) InfoDialog(QString::fromStdString(TooLittleMessage(step)));
}

void TFRMMS::ButtonM1Click() {
  BeginWeighing(prep_, session_.Session);
  ShowState();
}

void TFRMMS::ButtonM2Click() {
  RepeatStep(prep_, session_.Session);
  ShowState();
}

void TFRMMS::ButtonM3Click() {
  ReturnFromPreparation(prep_, session_.Session);
  ShowState();
  screens_.ShowScreen(TScreen::SessionControl);
}

// A session file that could not be written is told; the preparation stays stored in memory and
// the screen returns all the same. The notebook line waits for the next save that succeeds.
void TFRMMS::ButtonM4Click() {
  SaveAndReturn(prep_, session_.Session);
  TellCommit(session_.Commit(SampleSavedEntry(session_.Session, Seams().Now())));
  ShowState();
  screens_.ShowScreen(TScreen::SessionControl);
}

// The timer is off while a tick works, so ticks never overlap.
void TFRMMS::Timer1Timer() {
  Timer1->stop();
  AddTick(prep_);
  ShowQuantities();
  Timer1->start();
}

void TFRMMS::PaintBox1Click(QPoint position) {
  ChooseWavelengthAt(prep_, position.x());
  ShowState();
}

void TFRMMS::PaintBox1Paint() {
  RenderSpectra();
}

void TFRMMS::UpDown4Click() {
  prep_.CursorWavelength = UpDown4->Position();
  ShowState();
}

void TFRMMS::ChooseRange(AbsorbanceRange range, const QRadioButton* button) {
  if (!button->isChecked()) return;
  prep_.Range = range;
  ShowState();
}
