#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>

#include "model/instrument/instrument_engine.h"
#include "model/instrument/recorded_curve.h"
#include "model/lab/lab_session.h"
#include "model/notebook/counting_watch.h"
#include "model/plot/analyser_display.h"
#include "screens/shell/plot_description.h"
#include "screens/shell/raster_view.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"
#include "screens/shell/status_lamp.h"
#include "screens/shell/up_down.h"
#include "session/indexed_array.h"
#include "session/switch_scales.h"

// The rate meter's list, top row first.
struct RateMeterRow {
  const char* Caption;
  TRateMeterSource Source;
};
inline constexpr std::array<RateMeterRow, 4> RateMeterRows{
    {{"Off", TRateMeterSource::Off},
     {"Lamp/Start", TRateMeterSource::LampStart},
     {"PMT/Stop", TRateMeterSource::PmtStop},
     {"TAC-out", TRateMeterSource::TacOut}}};

// The decay measurement screen: the photon-counting spectrometer on which the prompt or the
// decay of the current measurement is recorded, or a stored one is viewed.
class TFRMTC : public SessionScreen {
  Q_OBJECT

 public:
  TFRMTC(LabSession& session, ScreenManager& screens);

  void Refresh() override { RefreshMeasurementScreen(); }

  // Shows the screen working on the given curve of the current measurement.
  void OpenFor(TCurve curve);
  TCurve Curve() const { return curve_; }

  // Every control and the instrument back to their start, then the session's settings; in
  // recording mode "Load Sample" is offered, in view-only mode the stored histogram is shown.
  void RefreshMeasurementScreen();
  void ClearInstrumentState();
  void ResetMeasurementControls();
  // Copies the current settings into the session and saves it; false, shown by the save, when
  // the file could not be written.
  void StoreInstrumentSettings();

  // The working state, for reading.
  const TInstrument& Instrument() const { return instrument_; }
  const TAnalyserDisplay& Display() const { return display_; }

  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  RasterView* PaintBox1;
  QGroupBox* RadioGroup6;
  OneBased<QRadioButton*, 6> Rg6Button;

  QLabel* Label01;
  QLabel* Label02;
  QLineEdit* Edit1;
  StatusLamp* Shape1;
  QGroupBox* RadioGroup1;
  OneBased<QRadioButton*, ChoiceCount(BandpassNm)> Rg1Button;
  QLabel* Label03;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;

  QLabel* Label04;
  QLabel* Label05;
  QLineEdit* Edit2;
  StatusLamp* Shape2;
  QGroupBox* RadioGroup2;
  OneBased<QRadioButton*, ChoiceCount(BandpassNm)> Rg2Button;
  QLabel* Label06;
  QComboBox* ComboBox2;
  QCheckBox* CheckBox2;

  QGroupBox* RadioGroup3;
  OneBased<QRadioButton*, ChoiceCount(TacRangeNs)> Rg3Button;
  QGroupBox* RadioGroup4;
  OneBased<QRadioButton*, ChoiceCount(RangeMultipliers)> Rg4Button;
  QGroupBox* RadioGroup5;
  OneBased<QRadioButton*, 2> Rg5Button;
  QGroupBox* CheckGroup1;
  OneBased<QCheckBox*, DelayLineCount> CG1Box;

  QLabel* Label07;
  QComboBox* ComboBox3;
  QCheckBox* CheckBox3;
  QLabel* Label08;
  QComboBox* ComboBox4;
  QCheckBox* CheckBox4;
  QLineEdit* Edit3;
  QLabel* Label10;
  QLabel* Label09;

  QLabel* Label11;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label12;
  QLabel* Label16;
  QLabel* Label17;
  UpDown* UpDown1;

  QLabel* Label18;
  QComboBox* ComboBox5;
  QLabel* Label19;

  QLabel* Label20;
  QLabel* Label21;
  QLineEdit* Edit5;
  StatusLamp* Shape3;
  QLabel* Label22;

  QTimer* Timer1;

 public slots:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit5Exit();
  void ComboBox1Change();
  void ComboBox2Change();
  void ComboBox3Change();
  void ComboBox4Change();
  void ComboBox5Change();
  void CGBoxChange();
  void PaintBox1Click(QPoint position);
  void UpDown1Click();
  // The 100 ms tick: movement, count model, counting, drawing and the rate meter.
  void Timer1Timer();

 private:
  // The names of one monochromator's column of controls, its members and the settings it shows.
  struct MonochromatorNames {
    const char* Title;
    const char* Caption;
    const char* Wavelength;
    const char* Edit;
    const char* Lamp;
    const char* Bandpass;
    const char* BandpassButton;
    const char* FilterTitle;
    const char* Filter;
    const char* Shutter;
  };
  struct MonochromatorControls {
    TMonochromator TInstrumentSettings::*Settings;
    QLabel*& Title;
    QLabel*& Wavelength;
    QLineEdit*& Edit;
    StatusLamp*& Lamp;
    QGroupBox*& Bandpass;
    OneBased<QRadioButton*, ChoiceCount(BandpassNm)>& BandpassButtons;
    QLabel*& FilterTitle;
    QComboBox*& Filter;
    QCheckBox*& Shutter;
  };
  void CreateMonochromator(const MonochromatorNames& names, const MonochromatorControls& controls);
  void ShowSettings();
  // A monochromator's controls from its settings.
  void ShowMonochromator(const MonochromatorControls& controls);
  void CreateTimingControls();
  void CreateSourceControls();
  void CreateReadouts();
  void ConnectHandlers();
  // The switches whose state is a setting: each change goes into the settings as it happens.
  void ConnectSwitches();
  void SetTabOrder();

  TMonochromator& SettingsOf(const MonochromatorControls& controls) {
    return instrument_.Settings.*controls.Settings;
  }
  // A wavelength edit's value becomes its monochromator's target.
  void AimAtTypedWavelength(const MonochromatorControls& controls);
  void ChooseFilter(const MonochromatorControls& controls);

  void MeasurementTick();
  void ShowMonochromatorMovement(const TMovement& movement, const MonochromatorControls& controls);
  void ShowMovement(const TMovement& movement, StatusLamp* lamp, QLabel* label,
                    const QString& text);
  // The status lamps' names say what their colours show: each setting steady or moving to its
  // target, so that reaching the target (the temperature above all) reaches the reader once.
  void NameLamps();
  // The analyser in words (tfrmtc_actions.cpp), paced while the ticks redraw it.
  void DescribeAnalyser(bool atOnce, const std::optional<std::int64_t>& rateHz);
  void ShowLampLimits();
  void ShowCursor();
  void SetInstrumentEnabled(bool enabled);

  bool Prompt() const { return curve_ == TCurve::Prompt; }

  TCurve curve_ = TCurve::Decay;  // chosen by whoever opens the screen
  TInstrument instrument_;
  TAnalyserDisplay display_;
  TCountingWatch watch_;  // the counting into the analyser since it was last cleared
  PacedPlotDescription analyserText_;
  bool cursorMoved_ = false;  // since the last tick: its text is told at once
  bool ticking_ = false;
  const MonochromatorControls excitation_;
  const MonochromatorControls emission_;
};

// Shows the program's measurement screen working on the given curve of the current measurement.
void OpenMeasurementScreen(const ScreenManager& screens, TCurve curve);
