/*
 * Turns session data into the loaded sample, moves the monochromators and the sample temperature
 * one step per call, and converts switch choices into a time scale and a wavelength window.
 * StepToward serves all three movements and leaves a value alone once its moving flag is clear.
 * AdvanceSettings steps the excitation, emission and temperature independently.
 */
#include "model/instrument/instrument_settings.h"

#include <algorithm>
#include <cmath>

#include "session/record_units.h"
#include "session/switch_scales.h"

namespace {

// The solvent lets no light through from this absorbance on.
constexpr float OpaqueSolvent = 1.9999f;

// Moves value by at most step toward target and clears moving on arrival. For example, 4980 toward
// 5000 by 10 gives 4990 (moved, not arrived), then 5000 (moved and arrived). A value already at
// the target with moving set arrives unchanged.
TMovement StepToward(std::int32_t& value, std::int32_t target, std::int32_t step, bool& moving) {
  if (!moving) return {};
  value += value < target ? std::min(step, target - value) : -std::min(step, value - target);
  moving = value != target;
  return {true, !moving};
}

}  // namespace

void PrepareSample(const TSessionRecord& session, bool promptMode, TSampleState& sample) {
  sample = TSampleState{};
  if (promptMode) {
    sample.SampleKind = SampleScatterer;
    return;
  }
  sample.SampleKind = SampleFluorescent;
  const float concentration = session.SampleConcentration;
  for (int wavelength = FirstWavelength; wavelength <= LastWavelength; ++wavelength) {
    const float solvent = session.SolventAbsorption[wavelength];
    const float epsilonC = session.SoluteAbsorption[wavelength] * concentration;
    // Above the opaque limit the solvent passes no light, so that wavelength excites nothing.
    const float passed = solvent <= OpaqueSolvent ? std::exp(-0.5f * solvent) : 0.0f;
    // This is zero when εC is zero, because both exponentials are then 1.
    sample.SampleExcitation[wavelength] =
        passed * (std::exp(-0.45f * epsilonC) - std::exp(-0.55f * epsilonC));
    sample.SampleEmission[wavelength] = session.FluorescenceSpectrum[wavelength];
  }
  sample.SampleLifetime = session.LifetimeAtMinTemp;
  sample.SampleActivationEnergy = session.ActivationEnergy;
}

TSettingsProgress AdvanceSettings(TInstrumentSettings& settings) {
  constexpr std::int32_t NanometreStep = TenthsPerNanometre;
  constexpr std::int32_t TemperatureStep = 1;  // 0.01 degC
  TSettingsProgress progress;
  const auto advance = [](TMonochromator& m) {
    return StepToward(m.Wavelength, m.Target, NanometreStep, m.Moving);
  };
  progress.Excitation = advance(settings.Excitation);
  progress.Emission = advance(settings.Emission);
  progress.Temperature = StepToward(settings.SampleTemperature, settings.TemperatureTarget,
                                    TemperatureStep, settings.TemperatureMoving);
  return progress;
}

int TimeScaleOf(const TInstrumentSettings& settings) {
  // The shortest range, 50 ns, is one base step per channel.
  const int rangeScale = ValueOfChoice(TacRangeNs, settings.TacRange) / TacRangeNs.front();
  // Choice 3 (200 ns) gives 200 / 50 = 4, and multiplier choice 3 gives 4 × 100 = 400, the largest
  // time scale.
  return rangeScale * ValueOfChoice(RangeMultipliers, settings.RangeMultiplier);
}

TWavelengthWindow MonochromatorWindow(std::int32_t wavelength, std::int32_t bandpass) {
  // A bandpass of n nm spans n whole nm: (n - 1) / 2 below the centre and n / 2 above it.
  const int points = ValueOfChoice(BandpassNm, bandpass);
  const int centre = WholeNanometres(wavelength);
  // With centre 500 and choice 4 (8 nm), the window runs from 500 − 3 = 497 to 500 + 4 = 504,
  // eight whole nm. Choice 1 gives 500..500.
  return {std::max(centre - (points - 1) / 2, FirstWavelength),
          std::min(centre + points / 2, LastWavelength)};
}
