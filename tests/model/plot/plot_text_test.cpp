// The plots' text alternatives against data whose readings are worked out by hand.
#include "model/plot/plot_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "model/plot/analyser_display.h"
#include "session/session_record.h"

namespace {

// A prepared solution: the solvent absorbs 0.25 everywhere; the solute's molar absorption is a
// triangle of 1e4 at 338 nm falling to 0 at 288 and 388 nm, so at 1e-4 mol/L its absorbance
// peaks at 1.00 and is 1e4 × (1 − 42/50) × 1e-4 = 0.16 at 380 nm; the emission is a triangle
// peaking at 420 nm, 0.02 − 0.0002 |L − 420|, so at a quantum yield of 0.5 it is 0.50 at the
// peak and 0.5 × 0.012 / 0.02 = 0.30 at 380 nm.
std::unique_ptr<TSessionRecord> PreparedSolution() {
  auto session = std::make_unique<TSessionRecord>();
  session->AbsorptionScaling = 1.0f;
  session->QuantumYield = 0.5f;
  session->SampleConcentration = 1e-4f;
  for (int wavelength = FirstWavelength; wavelength <= LastWavelength; ++wavelength) {
    session->SolventAbsorption[wavelength] = 0.25f;
    const int fromSolutePeak = std::abs(wavelength - 338);
    if (fromSolutePeak < 50)
      session->SoluteAbsorption[wavelength] = 1e4f * (1.0f - fromSolutePeak / 50.0f);
    const int fromEmissionPeak = std::abs(wavelength - 420);
    if (fromEmissionPeak < 100)
      session->FluorescenceSpectrum[wavelength] = 0.02f - 0.0002f * fromEmissionPeak;
  }
  return session;
}

}  // namespace

TEST(SpectraText, TheCursorReadoutsAndWhereTheSpectraPeak) {
  const auto session = PreparedSolution();
  EXPECT_EQ(SpectraText(*session, AbsorbanceRange::UpToHalf, 380),
            "Absorbance range 0 to 0.5. At the cursor, 380 nm: solvent absorption 0.25, solute "
            "absorption 0.16, fluorescence 0.30. The solute absorbs most at 338 nm (1.00); the "
            "solution fluoresces most at 420 nm (0.50).");
  session->SampleConcentration = 0.0f;
  EXPECT_EQ(SpectraText(*session, AbsorbanceRange::UpTo2, 380),
            "No solution prepared yet: the plot is empty.");
}

TEST(AnalyserText, TotalPeakCursorAndRate) {
  // Two counts in every channel and a peak of 1000 at channel 2480 between two of 500:
  // 4093 × 2 + 1000 + 2 × 500 = 10186 counts in all.
  Histogram counts;
  for (std::int32_t& count : counts) count = 2;
  counts[2479] = 500;
  counts[2480] = 1000;
  counts[2481] = 500;
  TAnalyserDisplay display;
  DrawHistogram(display, counts, false);
  PlaceCursorAtChannel(display, 2481, counts);
  EXPECT_EQ(AnalyserText(display, counts, false, RateMeterShown{"TAC-out", 45210}),
            "Decay on the log scale: 10186 counts in all, peak at channel 2480 with 1000 counts. "
            "Cursor at channel 2481 with 500 counts. Rate meter TAC-out: 45210 Hz.");

  TAnalyserDisplay empty;
  empty.Scale = TMcaScale::FullScale1k;
  EXPECT_EQ(AnalyserText(empty, Histogram{}, true, std::nullopt),
            "Prompt on the linear scale up to 1000 counts: no counts yet. Cursor at channel 1 "
            "with 0 counts.");
}

namespace {

// Background 1..100 holds 3 prompt and 5 decay counts a channel (300 and 500 in the range);
// the decay range 2001..2999 holds 1 prompt count at 2001 and 10 decay counts a channel
// (999 × 10 = 9990).
std::unique_ptr<TDecayAnalysis> RangedAnalysis() {
  auto analysis = std::make_unique<TDecayAnalysis>();
  analysis->BackgroundLow = 1;
  analysis->BackgroundHigh = 100;
  analysis->DecayLow = 2001;
  analysis->DecayHigh = 2999;
  for (int channel = 1; channel <= 100; ++channel) {
    analysis->Prompt[channel] = 3;
    analysis->Decay[channel] = 5;
  }
  analysis->Prompt[2001] = 1;
  for (int channel = 2001; channel <= 2999; ++channel) analysis->Decay[channel] = 10;
  return analysis;
}

}  // namespace

TEST(DecayAnalysisText, RangesWithTheirCountsAndTheResultShown) {
  const auto analysis = RangedAnalysis();
  const std::string ranges =
      "Background range 1 to 100: prompt 300 counts, decay 500 counts. Decay range 2001 to "
      "2999: prompt 1 count, decay 9990 counts.";
  EXPECT_EQ(DecayDataPlotText(*analysis, AnalysisResult{4.8375f, 1.04404f}),
            ranges + " Fit: lifetime 4.84 ns, chi-squared 1.0440.");
  EXPECT_EQ(DecayDataPlotText(*analysis, AnalysisResult{}), ranges + " Not analysed yet.");
}

TEST(DecayAnalysisText, TheLargestResidualsInsideTheDecayRange) {
  const auto analysis = RangedAnalysis();
  EXPECT_EQ(ResidualPlotText(*analysis), "No residuals yet: the line lies on zero.");
  analysis->Residuals[50] = 9.0f;    // outside the decay range: not drawn, not told
  analysis->Residuals[3000] = 8.0f;  // just past it
  analysis->Residuals[2001] = 0.5f;
  analysis->Residuals[2500] = 3.2f;
  analysis->Residuals[2510] = -4.1f;
  analysis->Residuals[2600] = -3.2f;  // as large as 2500's, later
  analysis->Residuals[2999] = 2.7f;
  EXPECT_EQ(ResidualPlotText(*analysis),
            "Largest weighted residuals over the decay range: -4.10 at channel 2510, +3.20 at "
            "channel 2500, -3.20 at channel 2600.");
}
