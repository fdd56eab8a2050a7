#pragma once

#include <vector>

#include "session/session_record.h"

// The likelihood model of one recorded decay. The undistorted counts expected in channel j of
// the decay range DecayLow..DecayHigh are a reconvolution of the whole excitation after the
// background range,
//   e_j = A × M_j + B,   M_j = sum over i = BackgroundHigh + 1..j of (Prompt[i] − bP) × q^(j − i),
//   q = exp(−TimeCalibration / τ)
// with bP the prompt's mean over the background range and B the decay's background level over
// the same range; so the lifetime does not depend on where the decay range starts (the analysis
// screen's sum starts at DecayLow and reads short when the range starts after the rise). With
// the pile-up in the model the prompt is first undone of its own pile-up (its counts divided by
// the survival its own lamp pulses give, see pile_up.h). Light is never negative: where the
// prompt's noise about bP takes M_j below zero, M_j is 0 and the channel expects B alone; and B is
// at least half a count over its range, so that no channel of the decay range expects nothing (a
// count there would be impossible). With the pile-up in the model the recorded expectation is m_j =
// e_j × P_j, the survival P_j carried through the range from the counts before it (see pile_up.h),
// and B is the background undone of its own pile-up; without it m_j = e_j. The counts are Poisson:
// the fit minimises the deviance
//   D = 2 × sum over the decay range of (m_j − n_j + n_j ln(n_j / m_j)).

// One recorded measurement as the fits read it. Ranges are inclusive channels with
// 1 <= BackgroundLow < BackgroundHigh < DecayLow < DecayHigh <= 4096.
struct MeasuredDecay {
  int Measurement = 0;
  Histogram Prompt{};
  Histogram Decay{};
  int BackgroundLow = 1;
  int BackgroundHigh = 2;
  int DecayLow = 3;
  int DecayHigh = 4;
  double TimeCalibration = 0.0;  // ns per channel
  double TemperatureC = 0.0;     // the sample's while the decay was counted
  // The lamp pulses of each counting (pulses_of_counting.h); 0 when not known, and then that
  // curve is taken without pile-up.
  double LampPulses = 0.0;
  double PromptLampPulses = 0.0;
};

// A decay made ready for many evaluations.
struct PreparedDecay {
  int DecayLow = 0;
  double ChannelWidth = 0.0;  // ns
  // Prompt − bP from BackgroundHigh + 1 to DecayHigh: the first Lead channels lie before the
  // decay range, the rest within it. Undone of the prompt's pile-up where that is modelled.
  std::vector<double> Prompt;
  std::vector<double> PromptVariance;  // each channel's Poisson variance, as undone
  std::size_t Lead = 0;
  std::vector<double> Counts;  // n_j over the decay range
  double Background = 0.0;     // B
  double StartSurvival = 1.0;  // P at DecayLow
  double LossPerCount = 0.0;   // c / N; 0 without pile-up
  double CountsTerm = 0.0;     // sum of n ln n − n, the saturated model's part of D
  // The recorded levels are counts too; their Poisson variances, for the lifetime's error.
  double PromptBackgroundVariance = 0.0;  // bP's: its range's counts over the range's width²
  double BackgroundVariance = 0.0;        // B's, the same from the decay's counts
};

// Whether the decay can be fitted at all: a valid calibration and range, counts in the decay
// range and a prompt that rises above its background after the background range.
bool IsFittable(const MeasuredDecay& decay);

PreparedDecay PrepareDecay(const MeasuredDecay& decay, bool pileUp);

// The least deviance at a lifetime (ns) over the amplitude A, which is solved for exactly
// (a safeguarded Newton search on dD/dA = 0); +infinity where no positive amplitude fits.
struct AmplitudeFit {
  double Deviance = 0.0;
  double Amplitude = 0.0;
};
AmplitudeFit FitAtLifetime(const PreparedDecay& decay, double lifetimeNs);

// The slopes of the deviance at a lifetime (ns) and amplitude with respect to what the model
// takes as recorded: each prompt channel, Prompt[i] − bP (indexed as PreparedDecay::Prompt),
// and the background level B. A prompt channel moves only the channels whose light
// is above zero at the lifetime litAtNs, so that slopes taken about one lifetime see one model.
struct RecordedSlopes {
  std::vector<double> Prompt;
  double Background = 0.0;
};
RecordedSlopes DevianceSlopes(const PreparedDecay& decay, double lifetimeNs, double amplitude,
                              double litAtNs);

// Each channel's term of the deviance, 2 (m_j − n_j + n_j ln(n_j / m_j)), over the decay range
// (index 0 is DecayLow): they add up to the deviance FitAtLifetime gives.
std::vector<double> DevianceTerms(const PreparedDecay& decay, double lifetimeNs, double amplitude);

// The recorded expectation m_j over the decay range (index 0 is DecayLow).
std::vector<double> ExpectedCounts(const PreparedDecay& decay, double lifetimeNs, double amplitude);
