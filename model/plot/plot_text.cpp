/*
 * Turns each plot's contents into sentences for a screen reader: the spectra from the session
 * record, the analyser from its display readouts and histogram, and the analysis screen's data and
 * residual plots from the decay analysis. The spectra text calls the same absorbance and
 * fluorescence functions the sample plot draws with, so its numbers match the traces. Helpers in
 * the anonymous namespace phrase ranges, scales, counts and signed values. The public functions
 * only read their arguments and keep no state between calls.
 */
#include "model/plot/plot_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/analysis/analysis_ranges.h"
#include "model/plot/sample_plot.h"
#include "model/text/fixed_point_text.h"
#include "session/session_record.h"

namespace {

// The spectra's absorbance ranges in words, in the order of AbsorbanceRange.
constexpr const char* RangeTexts[] = {"0 to 2.0", "0 to 0.5", "0 to 0.1"};

std::string RangeText(AbsorbanceRange range) {
  // The enum's underlying value indexes the table, so the enumerators must stay in the table's
  // order and no value outside the three may be passed.
  return RangeTexts[static_cast<int>(range)];
}

// The wavelength (nm) where a spectrum is highest, the shortest one on equal values.
template <typename ValueAt>
int HighestAt(ValueAt valueAt) {
  int highest = FirstWavelength;
  // The strict comparison keeps the earlier wavelength on a tie, so a flat spectrum reports
  // FirstWavelength.
  for (int wavelength = FirstWavelength + 1; wavelength <= LastWavelength; ++wavelength)
    if (valueAt(wavelength) > valueAt(highest)) highest = wavelength;
  return highest;
}

// The analyser's scales in words, in the order of TMcaScale.
constexpr const char* ScaleTexts[] = {"the log scale",
                                      "the linear scale up to 100 counts",
                                      "the linear scale up to 1000 counts",
                                      "the linear scale up to 10000 counts",
                                      "the linear scale up to 100000 counts",
                                      "the linear scale up to 1000000 counts"};

std::string ScaleText(TMcaScale scale) {
  // Indexed like RangeText: the scale's value must lie within the six texts.
  return ScaleTexts[static_cast<int>(scale)];
}

std::string CountsText(std::int64_t counts) {
  // Singular only for exactly one: 0 gives "0 counts", 1 gives "1 count".
  return std::to_string(counts) + (counts == 1 ? " count" : " counts");
}

std::string RangeCountsText(const char* title, int low, int high, std::int64_t prompt,
                            std::int64_t decay) {
  return std::string(title) + " " + std::to_string(low) + " to " + std::to_string(high) +
         ": prompt " + CountsText(prompt) + ", decay " + CountsText(decay) + ".";
}

std::string SignedText(float value) {
  const std::string text = FixedPointText(value, 2);
  // A positive value whose two-decimal text is "0.00" gets no plus sign, so a tiny residual never
  // reads "+0.00".
  return value > 0.0f && text != "0.00" ? "+" + text : text;
}

}  // namespace

std::string SpectraText(const TSessionRecord& session, AbsorbanceRange range,
                        int cursorWavelength) {
  // The same test DrawSpectra uses for an empty plot, so the words and the picture agree.
  if (session.SampleConcentration == 0.0f) return "No solution prepared yet: the plot is empty.";
  // The peak is found once and shared by every fluorescence value below, the maxima search
  // included.
  const float peak = FluorescencePeak(session);
  const auto solute = [&](int wavelength) { return SoluteAbsorbance(session, wavelength); };
  const auto fluorescence = [&](int wavelength) {
    return RelativeFluorescence(session, wavelength, peak);
  };
  const int soluteMost = HighestAt(solute);
  const int fluorescenceMost = HighestAt(fluorescence);
  return "Absorbance range " + RangeText(range) + ". At the cursor, " +
         std::to_string(cursorWavelength) + " nm: solvent absorption " +
         FixedPointText(SolventAbsorbance(session, cursorWavelength), 2) + ", solute absorption " +
         FixedPointText(solute(cursorWavelength), 2) + ", fluorescence " +
         FixedPointText(fluorescence(cursorWavelength), 2) + ". The solute absorbs most at " +
         std::to_string(soluteMost) + " nm (" + FixedPointText(solute(soluteMost), 2) +
         "); the solution fluoresces most at " + std::to_string(fluorescenceMost) + " nm (" +
         FixedPointText(fluorescence(fluorescenceMost), 2) + ").";
}

std::string AnalyserText(const TAnalyserDisplay& display, const Histogram& counts, bool promptMode,
                         const std::optional<RateMeterShown>& rate) {
  std::int64_t total = 0;
  // Summed into 64 bits because many 32-bit channel counts could overflow a 32-bit total.
  for (std::int32_t count : counts) total += count;
  std::string text =
      std::string(promptMode ? "Prompt" : "Decay") + " on " + ScaleText(display.Scale) + ": ";
  // An empty histogram skips the peak readout; the cursor readout below is said in every case.
  text += total == 0 ? std::string("no counts yet.")
                     : CountsText(total) + " in all, peak at channel " +
                           std::to_string(display.PeakChannel) + " with " +
                           CountsText(display.PeakCount) + ".";
  text += " Cursor at channel " + std::to_string(display.CursorChannel) + " with " +
          CountsText(display.CursorCount) + ".";
  // The rate is said only when the caller passes a meter, that is, while the screen shows it.
  if (rate) text += " Rate meter " + rate->Source + ": " + std::to_string(rate->Hz) + " Hz.";
  return text;
}

std::string AnalysisResultText(const AnalysisResult& result) {
  return "lifetime " + FixedPointText(result.LifetimeNs, 2) + " ns, chi-squared " +
         FixedPointText(result.ChiSquared, 4);
}

std::string DecayDataPlotText(const TDecayAnalysis& analysis, const AnalysisResult& shown) {
  const TRangeCounts counts = RangeCounts(analysis);
  std::string text =
      RangeCountsText("Background range", analysis.BackgroundLow, analysis.BackgroundHigh,
                      counts.BackgroundPrompt, counts.BackgroundDecay) +
      " " +
      RangeCountsText("Decay range", analysis.DecayLow, analysis.DecayHigh, counts.DecayRangePrompt,
                      counts.DecayRangeDecay);
  // A result with both values exactly zero, as a default AnalysisResult holds, counts as not
  // analysed.
  const bool analysed = shown.LifetimeNs != 0.0f || shown.ChiSquared != 0.0f;
  return text + (analysed ? " Fit: " + AnalysisResultText(shown) + "." : " Not analysed yet.");
}

std::string ResidualPlotText(const TDecayAnalysis& analysis) {
  std::vector<int> channels;
  // Zero residuals are left out, so a decay range that was never fitted yields no channels;
  // Residuals is read from DecayLow to DecayHigh inclusive.
  for (int channel = analysis.DecayLow; channel <= analysis.DecayHigh; ++channel)
    if (analysis.Residuals[channel] != 0.0f) channels.push_back(channel);
  if (channels.empty()) return "No residuals yet: the line lies on zero.";
  const auto larger = [&](int a, int b) {
    const float sizeA = std::fabs(analysis.Residuals[a]);
    const float sizeB = std::fabs(analysis.Residuals[b]);
    // Orders by size, largest first, then by channel, earliest first: residuals -2.0 at channel 40
    // and 2.0 at channel 12 tie in size, so channel 12 is told first.
    return sizeA != sizeB ? sizeA > sizeB : a < b;
  };
  // At most LargestResidualsTold entries, fewer when fewer channels are nonzero; partial_sort then
  // orders only that prefix.
  const auto told =
      channels.begin() + std::min<std::ptrdiff_t>(LargestResidualsTold, std::ssize(channels));
  std::partial_sort(channels.begin(), told, channels.end(), larger);
  std::string text = "Largest weighted residuals over the decay range:";
  // The first entry follows the colon after a blank, later ones follow commas.
  for (auto channel = channels.begin(); channel != told; ++channel)
    text += std::string(channel == channels.begin() ? " " : ", ") +
            SignedText(analysis.Residuals[*channel]) + " at channel " + std::to_string(*channel);
  return text + ".";
}
