/*
 * Draws the analysis screen's data and residual plots of a working set into two rasters,
 * repainting each plot whole. The data plot gets its frame and background, then the two range
 * bands, the prompt dots, the decay dots drawn later so they lie over the prompt, and finally the
 * fit polyline. The residual plot gets its zero line and then the residual polyline. LogPlotRow
 * and ResidualPlotRow turn values into rows and replace NaN and infinities first, so the
 * conversion to int stays defined.
 */
#include "model/plot/decay_analysis_plot.h"

#include <algorithm>
#include <cmath>

namespace {

// These are the data plot's row for an empty channel and the residual plot's zero row.
constexpr int BottomRow = 198;
constexpr int ZeroRow = 25;
// Far enough outside either plot to be clipped, small enough to convert to int safely.
constexpr float OffPlot = 10000.0f;

// A range band: the columns of channels low + 1 to high + 1 (low div 8 + 1 to high div 8 + 1),
// rows 1..198, outline and inside alike.
void DrawBand(Raster& plot, int low, int high, RgbColour colour) {
  plot.Pen = colour;
  plot.Brush = colour;
  // The right and bottom edges get + 1 because, as with ClearPlot's rectangle of 514 x 200, those
  // edges lie one past the last pixel drawn.
  plot.Rectangle(ChannelColumn(low + 1), 1, ChannelColumn(high + 1) + 1, BottomRow + 1);
}

void DrawDots(Raster& plot, const Histogram& counts, RgbColour colour) {
  for (int channel = Histogram::First; channel <= Histogram::Last; ++channel)
    plot.SetPixel(ChannelColumn(channel), LogPlotRow(static_cast<float>(counts[channel])), colour);
}

}  // namespace

int LogPlotRow(float value) {
  float height = 0.0f;
  // For 100 counts, 33.333 × 2 + 10 = 76.666, which truncates to 76 and gives row 122. Zero and
  // negative values keep height 0, which is row 198.
  if (value > 0.0f) height = 33.333f * std::log10(value) + 10.0f;
  // Infinite values (and NaN, which fails every comparison) stay off the plot or at 0.
  height = std::clamp(std::isnan(height) ? 0.0f : height, -OffPlot, OffPlot);
  return BottomRow - static_cast<int>(height);
}

int ResidualPlotRow(float residual) {
  float offset = 5.0f * residual;
  // The offset is held within -23..24 so the row stays within 1..48. A residual of 3 gives offset
  // 15 and row 10; a residual of 10 gives 50, which is held to 24 and gives row 1.
  offset = std::clamp(std::isnan(offset) ? 0.0f : offset, -23.0f, 24.0f);
  return ZeroRow - static_cast<int>(offset);
}

void DrawDataPlot(Raster& plot, const TDecayAnalysis& analysis, const PlotColours& colours) {
  plot.Pen = colours.Frame;
  plot.Brush = colours.Background;
  plot.Rectangle(0, 0, TDecayAnalysisPlots::Width, TDecayAnalysisPlots::DataHeight);
  DrawBand(plot, analysis.BackgroundLow, analysis.BackgroundHigh, colours.BackgroundRange);
  DrawBand(plot, analysis.DecayLow, analysis.DecayHigh, colours.DecayRange);
  DrawDots(plot, analysis.Prompt, colours.Prompt);
  DrawDots(plot, analysis.Decay, colours.Decay);

  plot.Pen = colours.Fit;
  // The polyline starts at the first fitted point of the decay range, so the loop's first LineTo
  // only repeats that point.
  plot.MoveTo(ChannelColumn(analysis.DecayLow), LogPlotRow(analysis.Fit[analysis.DecayLow]));
  for (int channel = analysis.DecayLow; channel <= analysis.DecayHigh; ++channel)
    plot.LineTo(ChannelColumn(channel), LogPlotRow(analysis.Fit[channel]));
}

void DrawResidualPlot(Raster& plot, const TDecayAnalysis& analysis, const PlotColours& colours) {
  plot.Pen = colours.Frame;
  plot.Brush = colours.Background;
  plot.Rectangle(0, 0, TDecayAnalysisPlots::Width, TDecayAnalysisPlots::ResidualHeight);
  // The zero line is drawn before the residuals, so the green polyline lies over it.
  plot.MoveTo(1, ZeroRow);
  plot.LineTo(TDecayAnalysisPlots::Width - 2, ZeroRow);

  plot.Pen = colours.Fit;
  // The residual polyline starts on the zero line at the range's first column, then steps to each
  // channel's residual row.
  plot.MoveTo(ChannelColumn(analysis.DecayLow), ZeroRow);
  for (int channel = analysis.DecayLow; channel <= analysis.DecayHigh; ++channel)
    plot.LineTo(ChannelColumn(channel), ResidualPlotRow(analysis.Residuals[channel]));
}

void DrawDecayAnalysisPlots(TDecayAnalysisPlots& plots, const TDecayAnalysis& analysis,
                            const PlotColours& colours) {
  DrawDataPlot(plots.Data, analysis, colours);
  // The two plots share no state, so either one can also be redrawn alone through its own
  // function.
  DrawResidualPlot(plots.Residuals, analysis, colours);
}
