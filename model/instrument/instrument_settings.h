#pragma once

#include <cstdint>

#include "session/indexed_array.h"
#include "session/reset_values.h"
#include "session/session_record.h"
#include "session/switch_scales.h"

// Where the switched-in delay lines sit: on the start (lamp) signal, which moves the decay
// earlier, or on the stop (detector) signal, which moves it later.
enum class TDelaySide : std::int32_t { Start = 1, Stop = 2 };

// What the rate meter counts: nothing, the lamp pulses, the photomultiplier's pulses (photons
// and dark counts), or the converter's output (counted starts and stops).
enum class TRateMeterSource : std::int32_t { Off = 1, LampStart = 2, PmtStop = 3, TacOut = 4 };

// One monochromator with its filter and shutter; the instrument has two, alike. Wavelengths
// are in tenths of a nm.
struct TMonochromator {
  std::int32_t Wavelength = ResetWavelength;  // where it stands now
  std::int32_t Target = ResetWavelength;      // where it is moving to
  bool Moving = false;
  std::int32_t Bandpass = 1;  // 1..6: 1, 2, 4, 8, 16, 32 nm
  std::int32_t Filter = 1;    // into Filters()
  bool ShutterOpen = false;
};

// The settings of the simulated photon-counting spectrometer, kept in step with the
// measurement screen's controls. Temperatures are in hundredths of a degree Celsius, the lamp
// frequency in kHz; selections are 1-based.
struct TInstrumentSettings {
  TMonochromator Excitation;  // between the lamp and the sample
  TMonochromator Emission;    // between the sample and the detector

  std::int32_t TacRange = 1;         // 1..3: 50, 100, 200 ns
  std::int32_t RangeMultiplier = 1;  // 1..3: ×1, ×10, ×100
  TDelaySide DelaySide = TDelaySide::Start;
  OneBased<bool, DelayLineCount> DelayLines{};  // 1, 2, 4, 8, 16, 32 ns switched in

  std::int32_t DetectorIndex = 1;  // into Detectors()
  bool DetectorOn = false;
  std::int32_t LampIndex = 1;                       // into Lamps()
  std::int32_t LampFrequency = ResetLampFrequency;  // kHz, within the lamp's limits
  bool LampOn = false;

  std::int32_t SampleTemperature = ResetTemperature;  // where the sample stands now
  std::int32_t TemperatureTarget = ResetTemperature;
  bool TemperatureMoving = false;
  std::int32_t TemperatureLow = ResetCelsius;  // whole degrees Celsius, the session's range
  std::int32_t TemperatureHigh = ResetCelsius;

  TRateMeterSource RateMeterSource = TRateMeterSource::Off;
};

constexpr int SampleNone = 0;
constexpr int SampleScatterer = 1;    // for a prompt: the instrument response
constexpr int SampleFluorescent = 2;  // for a decay

// The sample in the instrument, as "Load Sample" put it there.
struct TSampleState {
  int SampleKind = SampleNone;
  Spectrum SampleExcitation{};          // share of the exciting light absorbed in the viewed region
  Spectrum SampleEmission{};            // fluorescence spectrum
  float SampleLifetime = 0.0f;          // ns at the session's minimum temperature
  float SampleActivationEnergy = 0.0f;  // kJ/mol
};

// Loads the sample: a scatterer in prompt mode, else the session's prepared sample with
//   T = exp(-0.5 A) for a solvent absorbance A up to 1.9999, else 0,
//   SampleExcitation = T × (exp(-0.45 ε C) - exp(-0.55 ε C))
// for the solute's molar absorption ε and the sample concentration C, and the session's
// fluorescence spectrum, lifetime and activation energy.
void PrepareSample(const TSessionRecord& session, bool promptMode, TSampleState& sample);

// What one tick did to a monochromator or the temperature.
struct TMovement {
  bool Moved = false;    // it took a step in this tick
  bool Arrived = false;  // and the step reached the target
};

struct TSettingsProgress {
  TMovement Excitation;
  TMovement Emission;
  TMovement Temperature;
};

// One 100 ms tick of movement: each monochromator 1 nm (10 tenths), the temperature 0.01 °C,
// toward its target.
TSettingsProgress AdvanceSettings(TInstrumentSettings& settings);

// The channel width in base steps: (1, 2, 4 for 50, 100, 200 ns) × (1, 10, 100).
int TimeScaleOf(const TInstrumentSettings& settings);

// A monochromator's window in whole nm for a wavelength in tenths of a nm and a bandpass
// selection 1..6, kept within 200..800 nm.
struct TWavelengthWindow {
  int Low;
  int High;
};
TWavelengthWindow MonochromatorWindow(std::int32_t wavelength, std::int32_t bandpass);
