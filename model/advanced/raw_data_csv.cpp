/*
 * Writes one CSV row per channel for each measurement with a recorded prompt or decay. A column is
 * left empty when its value is absent: the temperature when the notebook has none, the time
 * without a saved analysis or valid calibration, the fitted counts and residual outside the saved
 * decay range, and the deviance share wherever a fresh likelihood fit is impossible.
 */
#include "model/advanced/raw_data_csv.h"

#include <optional>
#include <vector>

#include "model/advanced/lifetime_likelihood.h"
#include "model/advanced/session_decays.h"
#include "model/analysis/lifetime_fit.h"
#include "model/text/csv_text.h"
#include "model/text/number_text.h"

namespace {

// Each channel's share of the deviance of the measurement's likelihood fit over its decay range
// (index 0 is DecayLow); empty when it cannot be fitted.
std::vector<double> DevianceShares(const TSessionRecord& record, const Notebook& notebook, int m) {
  const std::optional<MeasuredDecay> decay = AnalysedDecay(record, notebook, m);
  if (!decay || !IsFittable(*decay)) return {};
  // The shares come from a new pile-up-corrected likelihood fit, not from the saved analysis
  // curve.
  const PreparedDecay prepared = PrepareDecay(*decay, true);
  const std::optional<LifetimeFit> fit = FitLifetime(prepared);
  if (!fit) return {};
  return DevianceTerms(prepared, fit->LifetimeNs, fit->Amplitude);
}

}  // namespace

std::string RawDataCsv(const TSessionRecord& record, const Notebook& notebook) {
  std::string csv = CsvLine({"measurement", "temperature_c", "channel", "time_ns", "prompt_counts",
                             "decay_counts", "fit_counts", "residual", "deviance_share"});
  for (int m = 1; m <= MeasurementCount; ++m) {
    const bool prompt = record.PromptRecorded[m];
    const bool decay = record.DecayRecorded[m];
    if (!prompt && !decay) continue;
    const std::optional<double> temperature = DecayTemperatureC(notebook, m);
    const bool analysed = record.AnalysisSaved[m];
    const float calibration = record.AnaTimeCalibration[m];
    const bool timed = analysed && IsValidCalibration(calibration);
    const std::vector<double> shares = DevianceShares(record, notebook, m);
    for (int c = 1; c <= ChannelCount; ++c) {
      // The saved decay range is inclusive at both ends.
      const bool fitted = analysed && c >= record.AnaDecayLow[m] && c <= record.AnaDecayHigh[m];
      // For channels below DecayLow the difference is negative and wraps to a huge index, which
      // the size check rejects; with DecayLow 10, channel 12 reads share 2.
      const auto share = static_cast<std::size_t>(c - record.AnaDecayLow[m]);
      const bool shared = fitted && share < shares.size();
      // Time is (c − 1) × calibration, so channel 1 sits at 0 ns; with 0.05 ns per channel,
      // channel 21 reads 1.00000.
      csv += CsvLine({std::to_string(m), temperature ? FixedText(*temperature, 2) : "",
                      std::to_string(c), timed ? FixedText((c - 1) * double{calibration}, 5) : "",
                      prompt ? std::to_string(record.PromptCounts[m][c]) : "",
                      decay ? std::to_string(record.DecayCounts[m][c]) : "",
                      fitted ? ShortestText(record.AnaFittedCurve[m][c]) : "",
                      fitted ? ShortestText(record.AnaResiduals[m][c]) : "",
                      shared ? ShortestText(shares[share]) : ""});
    }
  }
  return csv;
}
