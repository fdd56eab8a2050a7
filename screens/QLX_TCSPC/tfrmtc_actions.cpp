/*
 * Handles the measurement screen's events by turning control changes into changes to instrument_
 * settings, acquisition and display_ state, and by writing that state back into labels, status
 * lamps and accessible names. RefreshMeasurementScreen first resets every control to the reset
 * values, then opens the curve and shows its settings. Button1Click prepares the sample and
 * enables the instrument controls. Timer1Timer drives MeasurementTick, which advances the engine,
 * shows monochromator and temperature movement, and redraws the histogram and readouts. Settings
 * store one-based indexes, so each combo box handler adds 1 to its zero-based row and ShowSettings
 * subtracts 1 again.
 */
#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <utility>

#include "catalogue/instrument_catalogue.h"
#include "model/instrument/settings_entry.h"
#include "model/instrument/settings_record.h"
#include "model/notebook/curve_entry.h"
#include "model/plot/plot_text.h"
#include "model/text/typed_numbers.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/fixed_text.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/latin1_text.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_commit.h"
#include "session/record_units.h"
#include "session/reset_values.h"
#include "session/session_file.h"
#include "session/session_record.h"

namespace {

// Whole nm, right-aligned in at least 3 characters, from tenths of a nm.
QString WavelengthAtRest(std::int32_t tenths) {
  return QStringLiteral("Wavelength: ") + FixedText(NanometresFromTenths(tenths), 0, 3);
}
// One decimal place in at least 4 characters; ShowMonochromatorMovement uses this while a
// monochromator has not yet arrived.
QString WavelengthMoving(std::int32_t tenths) {
  return QStringLiteral("Wavelength: ") + FixedText(NanometresFromTenths(tenths), 1, 4);
}
// Whole °C in at least 2 characters, from hundredths of a degree.
QString TemperatureAtRest(std::int32_t hundredths) {
  return QStringLiteral("DegC: ") + FixedText(CelsiusFromHundredths(hundredths), 0, 2);
}
// One decimal place in at least 3 characters; MeasurementTick uses this while the temperature has
// not yet arrived.
QString TemperatureMoving(std::int32_t hundredths) {
  return QStringLiteral("DegC: ") + FixedText(CelsiusFromHundredths(hundredths), 1, 3);
}
// A status lamp's name: the setting steady at its value, or moving to its target.
QString LampState(const QString& setting, bool moving, const QString& value) {
  return setting + (moving ? QStringLiteral(" moving to ") : QStringLiteral(" steady at ")) + value;
}
// Names the target while moving and the current wavelength otherwise, in whole nm. For example,
// moving with Target 5000 tenths gives "Excitation wavelength moving to 500 nm".
QString WavelengthState(const QString& setting, const TMonochromator& m) {
  return LampState(setting, m.Moving,
                   FixedText(NanometresFromTenths(m.Moving ? m.Target : m.Wavelength), 0) +
                       QStringLiteral(" nm"));
}
// Same pattern as WavelengthState in hundredths: a target of 2500 while moving gives "Temperature
// moving to 25 °C".
QString TemperatureState(const TInstrumentSettings& s) {
  return LampState(QStringLiteral("Temperature"), s.TemperatureMoving,
                   FixedText(CelsiusFromHundredths(s.TemperatureMoving ? s.TemperatureTarget
                                                                       : s.SampleTemperature),
                             0) +
                       QStringLiteral(" °C"));
}
// Set only when it changes: each change is one event for the reader.
void NameLamp(StatusLamp* lamp, const QString& name) {
  if (lamp->accessibleName() != name) lamp->setAccessibleName(name);
}

// "Min: 1   Max: 1000": a lamp's frequency range in kHz.
QString LampLimits(int lamp) {
  return QStringLiteral("Min: %1   Max: %2")
      .arg(LampMinFrequency(lamp))
      .arg(LampMaxFrequency(lamp));
}

// "Min: 20   Max: 20": the session's range in whole °C, each in at least 3 characters.
QString TemperatureRange(int low, int high) {
  return QString::asprintf("Min:%3d   Max:%3d", low, high);
}

// The edit's whole number held within low..high, the edit showing a replaced value; or
// nothing, with "Error" shown.
std::optional<int> ReadHeldNumber(QLineEdit* edit, int low, int high) {
  const auto held = ReadWholeNumberWithin(Latin1Of(edit->text()), low, high);
  // When the text cannot be held within low..high, the caller gets nullopt and leaves its setting
  // unchanged, while the edit shows "Error".
  if (!held) {
    edit->setText(QStringLiteral("Error"));
    return std::nullopt;
  }
  // The text is rewritten only when the reader replaced the typed value, so the edit then shows
  // the number actually used.
  if (held->Replaced) edit->setText(QString::number(held->Value));
  return held->Value;
}

template <int Size>
void CheckPosition(OneBased<QRadioButton*, Size>& buttons, int position) {
  // The position is clamped to 1..Size, so a stored value outside the group still checks an end
  // button. For example, 0 in a group of 3 checks button 1, and 7 checks button 3.
  buttons[std::clamp(position, 1, Size)]->setChecked(true);
}

// Linear search by source; a source missing from RateMeterRows falls back to row 0.
int RateMeterRowOf(TRateMeterSource source) {
  for (int row = 0; row < static_cast<int>(RateMeterRows.size()); ++row)
    if (RateMeterRows[row].Source == source) return row;
  return 0;
}

}  // namespace

// The screens are the program's top-level windows, and it has one measurement screen.
void OpenMeasurementScreen(const ScreenManager& screens, TCurve curve) {
  // qobject_cast yields null when the registered screen is not a TFRMTC, and then nothing is
  // opened.
  if (auto* screen = qobject_cast<TFRMTC*>(screens.RegisteredScreen(TScreen::DecayMeasurement)))
    screen->OpenFor(curve);
}

void TFRMTC::OpenFor(TCurve curve) {
  // The curve is stored before ShowScreen so that it is in place when the screen appears.
  curve_ = curve;
  screens_.ShowScreen(TScreen::DecayMeasurement);
}

void TFRMTC::ClearInstrumentState() {
  ClearInstrument(instrument_);
  watch_ = TCountingWatch{};
  // With PlotReady false, the next MeasurementTick clears the plot and describes the analyser at
  // once.
  display_.PlotReady = false;
  ResetPeak(display_);
  display_.CursorChannel = 1;
  display_.CursorCount = 0;
}

// Covers the setting controls only; callers enable the buttons and UpDown1 separately.
void TFRMTC::SetInstrumentEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{
           ComboBox1,   ComboBox2,   ComboBox3,   ComboBox4,   ComboBox5,
           CheckBox1,   CheckBox2,   CheckBox3,   CheckBox4,   RadioGroup1,
           RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup5, RadioGroup6,
           CheckGroup1, Edit1,       Edit2,       Edit3,       Edit5})
    control->setEnabled(enabled);
}

// Puts every control back in its state before a curve is opened; RefreshMeasurementScreen and
// Button1Click turn controls on again afterwards.
void TFRMTC::ResetMeasurementControls() {
  ClearInstrumentState();
  for (QPushButton* button : {Button1, Button2, Button3, Button4, Button5})
    button->setEnabled(false);
  Button2->setText(QStringLiteral("Start"));
  SetInstrumentEnabled(false);
  for (QCheckBox* box : CG1Box) {
    // Signals are blocked so that unchecking a delay line raises no change handler against the
    // cleared instrument.
    const QSignalBlocker quiet(box);
    box->setChecked(false);
  }
  for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->setChecked(false);
  for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5})
    list->setCurrentIndex(0);
  // The edits show the reset wavelength in whole nm, while the labels below format the same tenths
  // value through WavelengthAtRest.
  const QString resetWavelength = QString::number(WholeNanometres(ResetWavelength));
  const std::initializer_list<std::pair<QLineEdit*, QString>> editTexts{
      {Edit1, resetWavelength},
      {Edit2, resetWavelength},
      {Edit3, QString::number(ResetLampFrequency)},
      {Edit5, QString::number(ResetCelsius)}};
  for (const auto& [edit, text] : editTexts) edit->setText(text);
  const std::initializer_list<std::pair<QLabel*, QString>> labelTexts{
      {Label02, WavelengthAtRest(ResetWavelength)},
      {Label05, WavelengthAtRest(ResetWavelength)},
      {Label09, LampLimits(ResetSelection)},
      {Label12, QStringLiteral("1")},
      {Label13, QStringLiteral("1 / 0")},
      {Label17, QStringLiteral("0")},
      {Label19, QStringLiteral("Rate: 0")},
      {Label21, TemperatureAtRest(ResetTemperature)},
      {Label22, TemperatureRange(ResetCelsius, ResetCelsius)}};
  for (const auto& [label, text] : labelTexts) ShowText(label, text);
  Rg1Button[1]->setChecked(true);
  Rg2Button[1]->setChecked(true);
  Rg3Button[1]->setChecked(true);
  Rg4Button[1]->setChecked(true);
  // The delay side group starts on button 2, which ShowSettings maps to TDelaySide::Stop; the
  // other groups start on button 1.
  Rg5Button[2]->setChecked(true);
  Rg6Button[1]->setChecked(true);
  for (StatusLamp* lamp : {Shape1, Shape2, Shape3}) lamp->SetColour(Look().Lamps.Rest);
  UpDown1->SetPosition(1);
  UpDown1->setEnabled(false);
}

void TFRMTC::RefreshMeasurementScreen() {
  // Resetting first means no control keeps a value from an earlier curve. OpenCurve returns true
  // when the curve is view-only, and Button1 then stays disabled so no sample can be loaded.
  ResetMeasurementControls();
  const bool viewOnly = OpenCurve(session_.Session, curve_, instrument_);
  ShowSettings();
  if (!viewOnly) Button1->setEnabled(true);
  // These labels have no fixed size, so they are resized to fit texts whose length has just
  // changed.
  for (QLabel* label : {Label02, Label05, Label21, Label22}) label->adjustSize();
  // The cursor spinner and Button4 work even for a view-only curve, so the histogram can be
  // inspected and the screen left.
  UpDown1->setEnabled(true);
  Button4->setEnabled(true);
  Button4->setFocus();
  // The analyser is described at once with no rate, since no counting has been set up yet.
  DescribeAnalyser(true, std::nullopt);
}

// Copies instrument_.Settings into the controls, so it must run after OpenCurve has filled them.
void TFRMTC::ShowSettings() {
  const TInstrumentSettings& s = instrument_.Settings;
  ShowMonochromator(excitation_);
  ShowMonochromator(emission_);
  Label21->setText(TemperatureAtRest(s.SampleTemperature));
  Edit5->setText(FixedText(CelsiusFromHundredths(s.SampleTemperature), 0));
  Label22->setText(TemperatureRange(s.TemperatureLow, s.TemperatureHigh));
  Edit5->setAccessibleDescription(
      QStringLiteral("The temperature to reach in degrees Celsius, %1 to %2.")
          .arg(s.TemperatureLow)
          .arg(s.TemperatureHigh));

  CheckPosition(Rg3Button, s.TacRange);
  CheckPosition(Rg4Button, s.RangeMultiplier);
  (s.DelaySide == TDelaySide::Stop ? Rg5Button[2] : Rg5Button[1])->setChecked(true);
  // Delay lines are indexed 1..DelayLineCount. Signals are blocked so that showing them does not
  // run CGBoxChange and rebuild the count model.
  for (int i = 1; i <= DelayLineCount; ++i) {
    const QSignalBlocker quiet(CG1Box[i]);
    CG1Box[i]->setChecked(s.DelayLines[i]);
  }

  ComboBox3->setCurrentIndex(s.DetectorIndex - 1);
  CheckBox3->setChecked(s.DetectorOn);
  ComboBox4->setCurrentIndex(s.LampIndex - 1);
  CheckBox4->setChecked(s.LampOn);
  Edit3->setText(QString::number(s.LampFrequency));
  ShowLampLimits();
  // The rate meter list is ordered by RateMeterRows, not by source value, so the row is found by
  // search.
  ComboBox5->setCurrentIndex(RateMeterRowOf(s.RateMeterSource));
  NameLamps();
}

// Called on every tick; NameLamp changes a name only when its text differs, so a screen reader
// hears one event per change.
void TFRMTC::NameLamps() {
  const TInstrumentSettings& s = instrument_.Settings;
  NameLamp(Shape1, WavelengthState(QStringLiteral("Excitation wavelength"), s.Excitation));
  NameLamp(Shape2, WavelengthState(QStringLiteral("Emission wavelength"), s.Emission));
  NameLamp(Shape3, TemperatureState(s));
}

void TFRMTC::ShowMonochromator(const MonochromatorControls& controls) {
  // SettingsOf maps excitation_ or emission_ controls to the matching monochromator in the
  // settings.
  const TMonochromator& m = SettingsOf(controls);
  controls.Wavelength->setText(WavelengthAtRest(m.Wavelength));
  controls.Edit->setText(FixedText(NanometresFromTenths(m.Wavelength), 0));
  CheckPosition(controls.BandpassButtons, m.Bandpass);
  controls.Filter->setCurrentIndex(m.Filter - 1);
  controls.Shutter->setChecked(m.ShutterOpen);
}

// The limits depend on the selected lamp, so this runs again whenever ComboBox4 changes the lamp.
void TFRMTC::ShowLampLimits() {
  const int lamp = instrument_.Settings.LampIndex;
  ShowText(Label09, LampLimits(lamp));
  Edit3->setAccessibleDescription(QStringLiteral("The lamp's pulse frequency in kHz, %1 to %2.")
                                      .arg(LampMinFrequency(lamp))
                                      .arg(LampMaxFrequency(lamp)));
}

void TFRMTC::StoreInstrumentSettings() {
  WriteSettings(instrument_.Settings, session_.Session);
}

void TFRMTC::Button1Click() {
  PrepareSample(session_.Session, Prompt(), instrument_.Sample);
  ResetPeak(display_);
  for (QPushButton* button : {Button2, Button3, Button4, Button5}) button->setEnabled(true);
  SetInstrumentEnabled(true);
  UpDown1->setEnabled(true);
  // Closed last, so that its focus passes on to "Start", the next in tab order.
  Button1->setEnabled(false);
  // Clearing PlotReady makes the next tick clear the plot and describe the analyser at once.
  display_.PlotReady = false;
}

void TFRMTC::Button2Click() {
  // ToggleAcquisition returns whether counting is now on, and the caption shows the action the
  // next click will take.
  const bool counting = ToggleAcquisition(instrument_.Acquisition);
  Button2->setText(counting ? QStringLiteral("Stop") : QStringLiteral("Start"));
  display_.PlotReady = false;
}

void TFRMTC::Button3Click() {
  ClearCounts(instrument_.Acquisition);
  watch_ = TCountingWatch{};
  ResetPeak(display_);
  display_.PlotReady = false;
}

// Acquisition stops first. Settings and the session are saved only when Button2 is enabled, which
// Button1Click does after loading a sample; otherwise the screen is left without saving.
void TFRMTC::Button4Click() {
  instrument_.Acquisition.Acquiring = false;
  if (Button2->isEnabled()) {
    StoreInstrumentSettings();
    TellCommit(session_.SaveSession());
  }
  screens_.ShowScreen(TScreen::SessionControl);
}

void TFRMTC::Button5Click() {
  instrument_.Acquisition.Acquiring = false;
  // The counts are stored into the curve before the entry is committed, and the entry records
  // watch_ and the current time.
  StoreCurve(instrument_.Acquisition.McaCounts, curve_, session_.Session);
  StoreInstrumentSettings();
  TellCommit(session_.Commit(CurveSavedEntry(session_.Session, curve_, watch_, Seams().Now())));
  screens_.ShowScreen(TScreen::SessionControl);
}

void TFRMTC::AimAtTypedWavelength(const MonochromatorControls& controls) {
  // A text outside FirstWavelength..LastWavelength leaves the monochromator aimed where it was.
  if (const std::optional<int> held =
          ReadHeldNumber(controls.Edit, FirstWavelength, LastWavelength))
    AimMonochromator(SettingsOf(controls), *held);
}

void TFRMTC::Edit1Exit() {
  AimAtTypedWavelength(excitation_);
}
void TFRMTC::Edit2Exit() {
  AimAtTypedWavelength(emission_);
}

void TFRMTC::Edit3Exit() {
  const int lamp = instrument_.Settings.LampIndex;
  // The limits come from the currently selected lamp, as Label09 shows them.
  if (const std::optional<int> held =
          ReadHeldNumber(Edit3, LampMinFrequency(lamp), LampMaxFrequency(lamp)))
    instrument_.Settings.LampFrequency = *held;
}

void TFRMTC::Edit5Exit() {
  const TInstrumentSettings& s = instrument_.Settings;
  // The limits are the session's TemperatureLow..TemperatureHigh, the same ones Label22 and the
  // edit's description report.
  if (const std::optional<int> held = ReadHeldNumber(Edit5, s.TemperatureLow, s.TemperatureHigh))
    AimTemperature(instrument_.Settings, *held);
}

void TFRMTC::ChooseFilter(const MonochromatorControls& controls) {
  SettingsOf(controls).Filter = controls.Filter->currentIndex() + 1;
}

void TFRMTC::ComboBox1Change() {
  ChooseFilter(excitation_);
}
void TFRMTC::ComboBox2Change() {
  ChooseFilter(emission_);
}
void TFRMTC::ComboBox3Change() {
  instrument_.Settings.DetectorIndex = ComboBox3->currentIndex() + 1;
}
void TFRMTC::ComboBox5Change() {
  // The row is used as an index into RateMeterRows, the inverse of RateMeterRowOf.
  instrument_.Settings.RateMeterSource = RateMeterRows[ComboBox5->currentIndex()].Source;
}

void TFRMTC::ComboBox4Change() {
  const int before = instrument_.Settings.LampFrequency;
  // SelectLamp can change LampFrequency. The edit is rewritten only when it did, so an unchanged
  // frequency leaves the edit's text alone.
  SelectLamp(instrument_.Settings, ComboBox4->currentIndex() + 1);
  ShowLampLimits();
  if (instrument_.Settings.LampFrequency != before)
    Edit3->setText(QString::number(instrument_.Settings.LampFrequency));
}

// A delay line switched in or out changes the model at once; the other settings wait for the
// next tick.
void TFRMTC::CGBoxChange() {
  UpdateCountModel(instrument_.Settings, instrument_.Sample, Prompt(), instrument_.Model,
                   instrument_.Acquisition.Carries);
}

void TFRMTC::ShowCursor() {
  // Setting cursorMoved_ makes the next tick describe the analyser at once, after which it is
  // cleared.
  cursorMoved_ = true;
  UpDown1->SetPosition(display_.CursorChannel);
  ShowText(Label12, CursorChannelReadout(display_));
  ShowText(Label17, CursorCountReadout(display_));
}

void TFRMTC::PaintBox1Click(QPoint position) {
  // Turns a click's x position into a cursor channel over the current counts.
  PlaceCursorAtColumn(display_, position.x(), instrument_.Acquisition.McaCounts);
  ShowCursor();
}

void TFRMTC::UpDown1Click() {
  PlaceCursorAtChannel(display_, UpDown1->Position(), instrument_.Acquisition.McaCounts);
  ShowCursor();
}

void TFRMTC::ShowMonochromatorMovement(const TMovement& movement,
                                       const MonochromatorControls& controls) {
  const std::int32_t wavelength = SettingsOf(controls).Wavelength;
  ShowMovement(movement, controls.Lamp, controls.Wavelength,
               movement.Arrived ? WavelengthAtRest(wavelength) : WavelengthMoving(wavelength));
}

void TFRMTC::ShowMovement(const TMovement& movement, StatusLamp* lamp, QLabel* label,
                          const QString& text) {
  // A setting that did not move this tick keeps its lamp and label as they are.
  if (!movement.Moved) return;
  // Blinks between the two moving colours (red and maroon on the aqua forms).
  const LampColours& colours = Look().Lamps;
  // Arrival sets the rest colour. While moving, each tick swaps between Moving and
  // MovingAlternate, so the lamp blinks once per tick.
  lamp->SetColour(movement.Arrived                   ? colours.Rest
                  : lamp->Colour() == colours.Moving ? colours.MovingAlternate
                                                     : colours.Moving);
  ShowText(label, text);
}

void TFRMTC::Timer1Timer() {
  // A tick that is still running (a nested event loop) or a hidden screen does nothing.
  if (ticking_ || !isVisible()) return;
  ticking_ = true;
  // The timer is stopped during the work and restarted after it, so the next interval counts from
  // the end of this tick.
  Timer1->stop();
  MeasurementTick();
  Timer1->start();
  ticking_ = false;
}

void TFRMTC::MeasurementTick() {
  const PlotColours& colours = Look().Plots;
  const bool cleared = !display_.PlotReady;  // a change the student made: told at once
  if (cleared) ClearPlot(display_, colours);
  // EngineTick advances the instrument and reports what moved and whether it arrived; the displays
  // below read the updated settings.
  const TSettingsProgress progress = EngineTick(instrument_, Prompt());
  // The watch only takes ticks in which counting happened.
  if (const std::optional<TCountedTick> counted = CountedTickOf(instrument_))
    WatchTick(watch_, *counted);
  const TInstrumentSettings& s = instrument_.Settings;
  ShowMonochromatorMovement(progress.Excitation, excitation_);
  ShowMonochromatorMovement(progress.Emission, emission_);
  ShowMovement(progress.Temperature, Shape3, Label21,
               progress.Temperature.Arrived ? TemperatureAtRest(s.SampleTemperature)
                                            : TemperatureMoving(s.SampleTemperature));
  NameLamps();
  DrawHistogram(display_, instrument_.Acquisition.McaCounts, Prompt(), colours);
  ShowText(Label13, PeakReadout(display_));
  ShowText(Label17, CursorCountReadout(display_));
  std::optional<std::int64_t> rateHz;
  // The rate meter is read only once a sample is loaded (Button2 enabled); otherwise rateHz stays
  // empty and Label19 keeps its last text.
  if (Button2->isEnabled()) {
    rateHz = ReadRateMeter(s, instrument_.Model);
    ShowText(Label19, QStringLiteral("Rate: %1").arg(*rateHz));
  }
  // The description is given at once when the plot was cleared or the cursor moved; cursorMoved_
  // is then reset so each move is told once.
  DescribeAnalyser(cleared || cursorMoved_, rateHz);
  cursorMoved_ = false;
  PaintBox1->update();
}

void TFRMTC::DescribeAnalyser(bool atOnce, const std::optional<std::int64_t>& rateHz) {
  // The text is built by a lambda handed to Describe along with atOnce. The rate is included only
  // when rateHz has a value, labelled with the rate meter row's text.
  const auto compose = [this, &rateHz] {
    std::optional<RateMeterShown> rate;
    if (rateHz) rate = RateMeterShown{ComboBox5->currentText().toStdString(), *rateHz};
    return AnalyserText(display_, instrument_.Acquisition.McaCounts, Prompt(), rate);
  };
  analyserText_.Describe(PaintBox1, QStringLiteral("Analyser"), compose, atOnce);
}
