/*
 * Builds set-ups that tests and the benchmark share. WorstCaseSettings fills a fixed scattering
 * set-up. TypicalDecay first prepares a fluorophore sample and then takes the lamp and both
 * monochromator wavelengths from that sample's spectra.
 */
#include "harness/engine_scenarios.h"

#include <cstdlib>
#include <memory>

#include "catalogue/fluorophore_catalogue.h"
#include "model/creation/session_creation.h"
#include "session/session_record.h"

namespace {

constexpr int TypicalSystem = 1;
constexpr int FirstLed = 2;  // the LEDs 2..7 peak at 310, 320, 330, 340, 360 and 380 nm
constexpr int LedPeaks[] = {310, 320, 330, 340, 360, 380};

// Returns the first wavelength in low..high with the largest value, so a tie keeps the shorter
// wavelength; an empty range returns low.
int PeakOf(const Spectrum& spectrum, int low, int high) {
  int peak = low;
  for (int w = low; w <= high; ++w) {
    if (spectrum[w] > spectrum[peak]) peak = w;
  }
  return peak;
}

}  // namespace

TInstrumentSettings WorstCaseSettings() {
  TInstrumentSettings s;
  s.LampIndex = 8;
  s.LampFrequency = 5000;
  s.LampOn = true;
  s.DetectorOn = true;
  // Wavelengths are held in tenths of a nanometre, as the LED peak times 10 below shows, so 4000
  // is 400 nm.
  s.Excitation.Wavelength = s.Excitation.Target = 4000;
  s.Emission.Wavelength = s.Emission.Target = 4000;
  s.Excitation.ShutterOpen = s.Emission.ShutterOpen = true;
  return s;
}

void TypicalDecay(TInstrumentSettings& s, TSampleState& sample) {
  auto record = std::make_unique<TSessionRecord>();
  CopySystemSpectra(*record, TypicalSystem);
  record->LifetimeAtMinTemp = DefaultLifetime(TypicalSystem);
  record->ActivationEnergy = DefaultActivationEnergy(TypicalSystem);
  const int absorptionPeak = PeakOf(record->SoluteAbsorption, 300, 390);
  // An absorbance of about one at the peak over the whole path.
  record->SampleConcentration = 1.0f / record->SoluteAbsorption[absorptionPeak];
  PrepareSample(*record, false, sample);

  // Only a strictly closer peak replaces the choice, so on a tie the shorter LED wins: an
  // absorption peak at 335 nm is 5 from both 330 and 340, giving index 2 and lamp 4.
  int led = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(LedPeaks[i] - absorptionPeak) < std::abs(LedPeaks[led] - absorptionPeak)) led = i;
  }
  // The settings are reset only after the sample is prepared, so every field not set below keeps
  // its default.
  s = TInstrumentSettings{};
  s.LampIndex = FirstLed + led;
  s.LampOn = true;
  s.DetectorOn = true;
  s.Excitation.Wavelength = s.Excitation.Target = LedPeaks[led] * 10;
  const int emissionPeak = PeakOf(record->FluorescenceSpectrum, FirstWavelength, LastWavelength);
  s.Emission.Wavelength = s.Emission.Target = emissionPeak * 10;
  s.Excitation.Bandpass = s.Emission.Bandpass = 4;
  s.Excitation.ShutterOpen = s.Emission.ShutterOpen = true;
  s.TemperatureLow = 20;
  s.TemperatureHigh = 60;
  // Hundredths of a degree: 3000 is 30 °C.
  s.SampleTemperature = s.TemperatureTarget = 3000;
}
