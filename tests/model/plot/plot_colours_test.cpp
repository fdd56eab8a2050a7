/*
 * Checks that each of the three plot kinds (the sample spectra, the analyser histogram and the
 * decay analysis pair) paints only the colours of the PlotColours set passed to it. Own gives
 * every element a distinct value, so a colour taken from anywhere else shows up as an extra member
 * of a raster's colour set. Each drawing collects the distinct colours of its raster and compares
 * them with exactly the elements that drawing should use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "model/plot/analyser_display.h"
#include "model/plot/decay_analysis_plot.h"
#include "model/plot/plot_colours.h"
#include "model/plot/sample_plot.h"
#include "session/session_record.h"

namespace {

// A set in which every element has a colour of its own, none of them one of the program's.
constexpr PlotColours Own{
    .Background = {1, 1, 1},
    .Frame = {2, 2, 2},
    .Cursor = {3, 3, 3},
    .Prompt = {4, 4, 4},
    .Decay = {5, 5, 5},
    .Fit = {6, 6, 6},
    .Solvent = {7, 7, 7},
    .Solute = {8, 8, 8},
    .Fluorescence = {9, 9, 9},
    .BackgroundRange = {10, 10, 10},
    .DecayRange = {11, 11, 11},
};

using ColourSet = std::set<std::tuple<int, int, int>>;

// Each colour becomes a comparable (red, green, blue) tuple. Duplicates collapse, so neither the
// order nor any repeats in the list change the result.
ColourSet ColoursOf(std::initializer_list<RgbColour> colours) {
  ColourSet set;
  for (RgbColour c : colours) set.emplace(c.Red, c.Green, c.Blue);
  return set;
}

// Only which colours occur is kept, not how many pixels hold each. A single stray pixel is
// therefore enough to fail the comparison.
ColourSet ColoursIn(const Raster& plot) {
  ColourSet set;
  for (RgbColour c : plot.Pixels()) set.emplace(c.Red, c.Green, c.Blue);
  return set;
}

}  // namespace

// Each plot is drawn in exactly the colours it is given: every element in its own, no colour
// of the program's own look left over.
TEST(PlotColours, EveryPlotIsDrawnInTheGivenSetOnly) {
  auto session = std::make_unique<TSessionRecord>();
  session->AbsorptionScaling = 1.0f;
  session->QuantumYield = 1.0f;
  session->SampleConcentration = 1.0f;
  // The emission is set 200 nm above the absorption band, at 450 to 550 nm, so every trace has
  // nonzero values somewhere on the plot.
  for (int wavelength = 250; wavelength <= 350; ++wavelength) {
    session->SolventAbsorption[wavelength] = 0.5f;
    session->SoluteAbsorption[wavelength] = 1.0f;
    session->FluorescenceSpectrum[wavelength + 200] = 1.0f;
  }
  Raster spectra(SpectraPlotWidth, SpectraPlotHeight);
  // The nonzero concentration makes this a prepared solution, so the traces are drawn and not just
  // the frame. The cursor at 600 nm adds the cursor colour.
  ASSERT_TRUE(DrawSpectra(spectra, *session, AbsorbanceRange::UpTo2, 600, Own));
  EXPECT_EQ(ColoursIn(spectra), ColoursOf({Own.Background, Own.Frame, Own.Cursor, Own.Solvent,
                                           Own.Solute, Own.Fluorescence}));

  Histogram counts{};
  counts[800] = 1000;
  // Both histogram kinds are drawn; between them only the trace colour should differ.
  for (const bool prompt : {true, false}) {
    TAnalyserDisplay display;
    ClearPlot(display, Own);
    DrawHistogram(display, counts, prompt, Own);
    const RgbColour trace = prompt ? Own.Prompt : Own.Decay;
    EXPECT_EQ(ColoursIn(display.Plot), ColoursOf({Own.Background, Own.Frame, Own.Cursor, trace}))
        << (prompt ? "prompt" : "decay");
  }

  auto analysis = std::make_unique<TDecayAnalysis>();
  ClearAnalysis(*analysis);
  analysis->BackgroundLow = 100;
  analysis->BackgroundHigh = 1000;
  analysis->DecayLow = 1200;
  analysis->DecayHigh = 4000;
  analysis->Prompt[3000] = 100;
  analysis->Decay[3200] = 1000;
  TDecayAnalysisPlots plots;
  DrawDecayAnalysisPlots(plots, *analysis, Own);
  // Fit is expected although no fit values are set: after ClearAnalysis the fit line still lies
  // flat along the bottom row across the decay range.
  EXPECT_EQ(ColoursIn(plots.Data), ColoursOf({Own.Background, Own.Frame, Own.BackgroundRange,
                                              Own.DecayRange, Own.Prompt, Own.Decay, Own.Fit}));
  // The residual plot shows its zero line in the fit colour, so Fit is its only colour besides
  // background and frame.
  EXPECT_EQ(ColoursIn(plots.Residuals), ColoursOf({Own.Background, Own.Frame, Own.Fit}));
}
