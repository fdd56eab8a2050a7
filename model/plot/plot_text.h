#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/analysis/decay_analysis.h"
#include "model/plot/analyser_display.h"
#include "model/sample/cursor_readouts.h"

struct TSessionRecord;

// What a sighted student reads from each plot, said in words for a screen reader. Numbers have
// the decimals the screens show them with (FixedPointText), counts and channels are whole.

// The spectra: the range, the cursor's wavelength with the three readouts there, and where the
// solute absorbs and the solution fluoresces most. An empty plot without a prepared solution.
std::string SpectraText(const TSessionRecord& session, AbsorbanceRange range, int cursorWavelength);

// The rate meter as the measurement screen shows it: its source (the list's caption) and the
// rate in Hz.
struct RateMeterShown {
  std::string Source;
  std::int64_t Hz = 0;
};

// The analyser: prompt or decay on its scale, the counts in all channels, the peak readout,
// the cursor readout and, while the meter is shown, the rate.
std::string AnalyserText(const TAnalyserDisplay& display, const Histogram& counts, bool promptMode,
                         const std::optional<RateMeterShown>& rate);

// The result the analysis screen shows beside its plots: the lifetime (ns) and the reduced
// chi-squared of the last analysis.
struct AnalysisResult {
  float LifetimeNs = 0.0f;
  float ChiSquared = 0.0f;
};
// "lifetime 4.84 ns, chi-squared 1.0440": the decimals of the result labels.
std::string AnalysisResultText(const AnalysisResult& result);

// The data plot: each range with its prompt and decay counts, then the result shown.
std::string DecayDataPlotText(const TDecayAnalysis& analysis, const AnalysisResult& shown);

// The residual plot: the largest weighted residuals over the decay range (at most
// LargestResidualsTold, largest size first, the earlier channel first on equal sizes).
constexpr int LargestResidualsTold = 3;
std::string ResidualPlotText(const TDecayAnalysis& analysis);
