#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/results/arrhenius_fit.h"
#include "model/results/notebook_reading.h"
#include "session/session_record.h"

struct TSessionRecord;

// The results of a session: one row per measurement that holds anything, from the session
// record (what is saved, the lifetimes and chi-squared) and the notebook (the conditions of the
// counting and the lifetimes' uncertainties), and the Arrhenius fit over the analysed decays.

// Limits of the notes, all in the units the notebook records.
constexpr long TemperatureSteadyHundredths = 10;    // moved: max − min above 0.10 °C
constexpr double PileUpConversionsPerPulse = 0.05;  // more than 5 % of lamp pulses converted
constexpr double LowestFairChiSquared = 0.5;        // a fair reduced chi-squared lies in
constexpr double HighestFairChiSquared = 2.0;       //   0.5 .. 2

// A plain-word remark on a measurement.
enum class ResultNote {
  TemperatureMoved,
  PromptPileUp,
  DecayPileUp,
  TimingDiffers,  // prompt and decay counted with other TAC range, multiplier or delays
  ChiSquaredFar,
  RangeStartsLate,  // the decay range starts after the prompt's rise
  NotAnalysed,
  PromptNotRecorded,
  DecayNotRecorded,
  UncertaintyNotRecorded,
};

// The note as the student reads it: one sentence, ending in a full stop.
std::string NoteText(ResultNote note);

struct ResultRow {
  int Measurement = 0;
  // The sample's temperature while the decay was counted, degrees Celsius: the middle of the
  // range it covered, (min + max) / 2, and that range.
  std::optional<double> TemperatureC;
  std::optional<double> TemperatureMinC;
  std::optional<double> TemperatureMaxC;
  bool TemperatureMoved = false;       // the range is wider than 0.1 °C
  std::optional<double> ExcitationNm;  // of the decay
  std::optional<double> EmissionNm;
  std::optional<double> DecayCounts;  // above the background in the fitted range
  std::optional<double> LifetimeNs;
  std::optional<double> LifetimeSigmaNs;
  std::optional<double> ChiSquared;
  bool InFit = false;  // one of the points of the Arrhenius fit
  std::vector<ResultNote> Notes;
};

struct SessionResults {
  std::vector<ResultRow> Rows;
  ArrheniusFit Fit;
};

// Whether the prompt and decay were counted with different timing (TAC range, multiplier, delay
// side or delay), judged only where both recorded the value: such a decay's fit has no meaning.
bool TimingDiffers(const CountedCurve& prompt, const CountedCurve& decay);

// The middle of the temperature range the decay's counting covered, (min + max) / 2 in °C; none
// when the notebook did not record it.
std::optional<double> CountingTemperatureC(const CountedCurve& decay);

// The prompt's rise: the first channel after the background range where the prompt, less its
// mean over that range, reaches a tenth of its peak beyond it; none for ranges out of order or a
// prompt without a peak above its background.
std::optional<int> PromptRiseChannel(const Histogram& prompt, int backgroundLow,
                                     int backgroundHigh);

// Whether the temperature moved while the decay was counted: its range wider than 0.1 °C.
bool TemperatureMoved(const CountedCurve& decay);

// The results of the record, with the notebook's values for what the record holds (an event of
// the notebook for a prompt, decay or analysis the record lacks is passed over). A decay enters
// the fit when it is analysed, its temperature and uncertainty are recorded and its prompt was
// counted with the same timing.
SessionResults ComputeResults(const TSessionRecord& record, const Notebook& notebook);
